# vorel2.mk - assemble VOREL2 programs with GNU Make (3.82 or later).
#
# Include this file in your Makefile and ask for the outputs of a program in
# the folder $(VOREL2_OUT):
#
#   include /usr/local/share/vorel2/vorel2.mk
#   all: out/blink.v out/uart_tx.vhd
#
# The rule below turns $(VOREL2_SRC)/<name>.dvl into $(VOREL2_OUT)/<name>.hex,
# .dec, .coe, .vhd, .v, .m, .fmt and .log (or the formats of VOREL2_FORMATS)
# with one run of
#
#   vorel2-asm -q -o $(VOREL2_OUT) -T $(VOREL2_TEMPLATES) --formats hex,dec,... \
#     $(VOREL2_SRC)/<name>.dvl
#
# Any number of programs share the output folder and can be assembled in
# parallel (make -j): vorel2-asm keeps its pass files in a private temporary
# folder. The outputs are made again when the source or a template is newer.
# A faulty program stops make, with its diagnostics in the make output
# (FILE:LINE:COLUMN: error: ...). Whenever an output is asked for, make stops
# with a message when vorel2-asm or a template is missing, rather than going
# on with outputs made earlier.
#
# Settings (set them before the include line, or on the make command line):
#   VOREL2_ASM        the assembler; default "vorel2-asm" from the PATH.
#   VOREL2_SRC        the folder of the .dvl sources; default ".".
#   VOREL2_OUT        the folder of the outputs; default "out".
#   VOREL2_TEMPLATES  the folder of the three templates; default the templates
#                     installed with vorel2-asm, <prefix>/share/vorel2/templates.
#   VOREL2_FLAGS      more options for vorel2-asm, e.g. -Wno-unused-label or
#                     -Werror.
#   VOREL2_FORMATS    the outputs, of hex dec coe vhd v m fmt log (the default:
#                     these eight) and mif mem memb ihex bin h, which
#                     vorel2-asm writes as vorel2-image convert does; set it
#                     before the include line. The templates are needed only
#                     for coe, vhd and v.
#
# The file leaves your Makefile's default goal alone: the first target of
# your own stays the one a plain "make" builds, wherever the include line
# is. Its own names begin with VOREL2_ or .vorel2, so they never stand for
# a target or a variable of yours.

# The default goal before this file, given back at its end.
VOREL2_SAVED_DEFAULT_GOAL := $(.DEFAULT_GOAL)

VOREL2_ASM ?= vorel2-asm
VOREL2_SRC ?= .
VOREL2_OUT ?= out
VOREL2_FLAGS ?=
VOREL2_FORMATS ?= hex dec coe vhd v m fmt log
VOREL2_EMPTY :=
VOREL2_SPACE := $(VOREL2_EMPTY) $(VOREL2_EMPTY)
VOREL2_COMMA := ,
VOREL2_FORMAT_LIST = $(subst $(VOREL2_SPACE),$(VOREL2_COMMA),$(strip $(VOREL2_FORMATS)))
VOREL2_ASM_PATH := $(shell command -v $(VOREL2_ASM) 2> /dev/null)
VOREL2_TEMPLATES ?= $(if $(VOREL2_ASM_PATH),$(abspath $(dir $(VOREL2_ASM_PATH))../share/vorel2/templates),)
VOREL2_TEMPLATE_FILES = $(addprefix $(VOREL2_TEMPLATES)/ROM_form.,$(filter $(VOREL2_FORMATS),coe vhd v))

# A pattern rule with several targets makes all of them with one run of its
# recipe. The templates are prerequisites only where they exist, so that a
# missing one reaches the check below instead of "No rule to make target".
$(addprefix $(VOREL2_OUT)/%.,$(VOREL2_FORMATS)): \
    $(VOREL2_SRC)/%.dvl $(wildcard $(VOREL2_TEMPLATE_FILES)) | .vorel2-check
	$(VOREL2_ASM) -q -o $(VOREL2_OUT) $(if $(VOREL2_TEMPLATE_FILES),-T $(VOREL2_TEMPLATES)) \
	  --formats $(VOREL2_FORMAT_LIST) $(VOREL2_FLAGS) $<

# Runs before every use of the rule, also when the outputs are up to date.
.PHONY: .vorel2-check
.vorel2-check:
	@if [ -z "$(VOREL2_ASM_PATH)" ]; then \
	  echo "vorel2.mk: '$(VOREL2_ASM)' not found; install vorel2 or set VOREL2_ASM" >&2; exit 1; fi
	@for template in $(VOREL2_TEMPLATE_FILES); do \
	  if [ ! -f "$$template" ]; then \
	    echo "vorel2.mk: template '$$template' not found; set VOREL2_TEMPLATES" >&2; exit 1; fi; \
	done

# An empty default goal lets make take the first target defined after this
# file, as if it had never been included.
.DEFAULT_GOAL := $(VOREL2_SAVED_DEFAULT_GOAL)
