# vorel2.mk - assemble VOREL2 programs with GNU Make (3.82 or later).
#
# Include this file in your Makefile and ask for any output of a program in
# the folder $(VOREL2_OUT)/<name>/:
#
#   include path/to/vorel2.mk
#   all: out/blink/blink.v out/uart_tx/uart_tx.vhd
#
# The rule below turns $(VOREL2_SRC)/<name>.dvl into out/<name>/<name>.coe,
# .vhd, .v, .m, .hex, .dec, .fmt and .log with one run of vorel2. Each program
# gets a folder of its own, because vorel2 reads ROM_form.coe, ROM_form.vhd and
# ROM_form.v from its working directory and leaves pass1.dat .. pass5.dat,
# constant.txt and labels.txt there; the rule copies the source and the
# templates into the folder and runs vorel2 in it. Programs in different
# folders can be assembled in parallel (make -j).
#
# The outputs are made again when the source or one of the templates is newer.
# A faulty program makes vorel2 exit with status 1, which stops make; the
# console report says what to correct. Program names should be lower case
# (letters, digits, single underscores, a letter first): vorel2 lower-cases
# the name it is given, and the generated VHDL entity and Verilog module take
# this name.
#
# Settings (set them before the include line, or on the make command line):
#   VOREL2            the assembler; default "vorel2" from the PATH.
#   VOREL2_SRC        the folder of the .dvl sources; default ".".
#   VOREL2_OUT        the folder that holds one folder per program; default "out".
#   VOREL2_TEMPLATES  the folder of the three templates; default the templates
#                     installed with vorel2, <prefix>/share/vorel2/templates.

VOREL2 ?= vorel2
VOREL2_SRC ?= .
VOREL2_OUT ?= out
VOREL2_TEMPLATES ?= $(abspath $(dir $(shell command -v $(VOREL2)))../share/vorel2/templates)

VOREL2_TEMPLATE_FILES = $(addprefix $(VOREL2_TEMPLATES)/,ROM_form.coe ROM_form.vhd ROM_form.v)
ifeq ($(wildcard $(VOREL2_TEMPLATES)/ROM_form.v),)
$(warning vorel2.mk: no templates in '$(VOREL2_TEMPLATES)'; set VOREL2_TEMPLATES (and VOREL2 if vorel2 is not on the PATH))
endif

# A relative VOREL2 is made absolute, since the recipe runs it from the
# program's folder; a bare name is left to the PATH.
VOREL2_COMMAND = $(if $(findstring /,$(VOREL2)),$(abspath $(VOREL2)),$(VOREL2))

# The stem of the pattern is "<folder>/<name>", so the source is found with
# $(notdir $*) through secondary expansion. A pattern rule with several
# targets makes all of them with one run of its recipe.
.SECONDEXPANSION:
$(VOREL2_OUT)/%.coe $(VOREL2_OUT)/%.vhd $(VOREL2_OUT)/%.v $(VOREL2_OUT)/%.m \
$(VOREL2_OUT)/%.hex $(VOREL2_OUT)/%.dec $(VOREL2_OUT)/%.fmt $(VOREL2_OUT)/%.log: \
    $(VOREL2_SRC)/$$(notdir $$*).dvl $$(VOREL2_TEMPLATE_FILES)
	@mkdir -p $(@D)
	cp $< $(@D)/$(notdir $*).dvl
	cp $(VOREL2_TEMPLATE_FILES) $(@D)/
	cd $(@D) && $(VOREL2_COMMAND) $(notdir $*).dvl
