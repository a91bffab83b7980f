/*
 * Holds the whole usage text of the command as one literal and hands out a view of it. Nothing in
 * it is computed, so the names, lists and defaults that it repeats from the code have to be kept
 * in step by hand.
 */
#include "asm/help_text.h"

namespace vorel2 {

// The format names repeat those of format_name, and the templates are the three that
// FormatSet::template_names can ask for, which is why a list without coe, vhd and v needs none.
// VOREL2_TEMPLATES and GITHUB_ACTIONS are read in main, where the second counts only when its
// value is exactly "true". A format, template or warning that is added or renamed needs its entry
// changed here as well.
std::string_view asm_help_text() {
  // A raw literal keeps blanks and line breaks as typed: the text starts right behind the opening
  // parenthesis, so that no empty line comes before "Usage", and it ends with a line break of its
  // own. A closing parenthesis directly followed by a double quote would end the literal early, so
  // the text must not contain that pair. The literal lasts for the whole run, so the view returned
  // stays valid.
  return R"(Usage: vorel2-asm [OPTIONS] SOURCE...
Assemble VOREL2 programs into program-memory images for logic-design tools.
Each SOURCE is assembled on its own; its path is taken as given.

  -o DIR                    write the outputs into DIR (default: the current
                            folder; made when missing)
  -T DIR                    read the templates ROM_form.coe, ROM_form.vhd and
                            ROM_form.v from DIR
      --name NAME           the name of the VHDL entity, the Verilog module,
                            the MATLAB function and the C array, and the base
                            of the output names (default: the source's file
                            name without folders and extension)
      --formats LIST        write only these outputs, a comma-separated subset
                            of hex,dec,coe,vhd,v,m,fmt,log (default: these
                            eight) and mif,mem,memb,ihex,bin,h (as
                            vorel2-image writes them); without coe, vhd and
                            v no template is read
      --keep-intermediate   keep the pass files in DIR/NAME.work/
      --map FILE            write a map of the program to FILE as JSON: every
                            address with its code, line and statement, every
                            label, constant and register name
      --check-name          only check each program's name for the formats,
                            as a build does when it is configured; nothing
                            is read or written
  -q, --quiet               print nothing on success (warnings still show)
  -v, --verbose             also print the console text of every pass
      --diagnostics-format=FORMAT
                            gcc: FILE:LINE:COLUMN: error: TEXT (the default);
                            github: ::error file=...,line=...,col=...::TEXT
                            (the default when GITHUB_ACTIONS=true)
  -Wno-unused-label         no warning for a label no JUMP or CALL names
                            (the label of address 000 is the reset entry)
  -Wno-unused-constant      no warning for a CONSTANT no operand names
  -Wno-unused-register      no warning for a NAMEREG name no operand names
  -Wno-unreachable          no warning for an instruction right after an
                            unconditional JUMP, RETURN or RETURNI
  -Wno-interrupt-vector     no warning for a program that enables interrupts
                            with no instruction at 3FF
  -Wno-fall-through         no warning for an instruction that runs on into
                            a word that holds no statement
  -Wno-stack-depth          no warning for calls that nest, an interrupt
                            included, deeper than the stack
      --stack N             the stack that -Wstack-depth checks against holds
                            N return addresses (default 31, as the core's)
  -Wall                     every warning (all are on by default)
  -Werror                   every warning is an error: the run fails and
                            writes no output
  -Werror=NAME, -Wno-error=NAME
                            the warning NAME is an error, or stays a warning
  -w                        no warning at all
      --help                show this help and exit
      --version             show the version and exit

Without -T the templates come from the source's folder when it holds all that
the run needs, else from $VOREL2_TEMPLATES, else from share/vorel2/templates
of the installation.

Exit status: 0 when every source was assembled, 1 when any had an error,
2 for a usage error.
)";
}

}  // namespace vorel2
