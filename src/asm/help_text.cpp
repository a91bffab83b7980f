#include "asm/help_text.h"

namespace vorel2 {

std::string_view asm_help_text() {
  return R"(Usage: vorel2-asm [OPTIONS] SOURCE...
Assemble VOREL2 programs into program-memory images for logic-design tools.
Each SOURCE is assembled on its own; its path is taken as given.

  -o DIR                    write the outputs into DIR (default: the current
                            folder; made when missing)
  -T DIR                    read the templates ROM_form.coe, ROM_form.vhd and
                            ROM_form.v from DIR
      --name NAME           the VHDL entity and Verilog module name and the
                            base of the output names (default: the source's
                            file name without folders and extension)
      --formats LIST        write only these outputs, a comma-separated subset
                            of hex,dec,coe,vhd,v,m,fmt,log (default: all);
                            without coe, vhd and v no template is read
      --keep-intermediate   keep the pass files in DIR/NAME.work/
  -q, --quiet               print nothing on success (warnings still show)
  -v, --verbose             also print the console text of every pass
      --diagnostics-format=FORMAT
                            gcc: FILE:LINE:COLUMN: error: TEXT (the default);
                            github: ::error file=...,line=...,col=...::TEXT
                            (the default when GITHUB_ACTIONS=true)
  -Wno-unused-label         no warning for a label no JUMP or CALL names
  -Wno-unused-constant      no warning for a CONSTANT no operand names
  -Wno-unused-register      no warning for a NAMEREG name no operand names
  -Wno-unreachable          no warning for an instruction right after an
                            unconditional JUMP, RETURN or RETURNI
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
