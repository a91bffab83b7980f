" Vim syntax file
" Language:    VOREL2 assembly (.dvl), as read by vorel2 and vorel2-asm
" Install:     copy syntax/, ftdetect/ and compiler/ into ~/.vim (or a
"              package folder), or :set runtimepath+=/path/to/editors/vim

if exists('b:current_syntax')
  finish
endif

" Mnemonics, directives and operand words may be written in any case;
" labels and names are case-sensitive, but they are matched as plain words.
syntax case ignore

syntax keyword dvlControl     JUMP CALL RETURN RETURNI
syntax keyword dvlInstruction LOAD AND OR XOR ADD ADDCY SUB SUBCY INPUT OUTPUT
syntax keyword dvlInstruction SR0 SR1 SRX SRA RR SL0 SL1 SLX SLA RL ENABLE DISABLE
syntax keyword dvlDirective   CONSTANT NAMEREG ADDRESS
syntax keyword dvlInterrupt   INTERRUPT

syntax match dvlRegister  /\<s[01][0-9a-f]\>/
syntax match dvlNumber    /\<[0-9a-f]\{2,3}\>/
" A flag test stands right after JUMP, CALL or RETURN; elsewhere C and Z are
" plain names.
syntax match dvlFlag      /\(\<\(jump\|call\|return\)\s\+\)\@<=\(nz\|nc\|z\|c\)\>/
syntax match dvlLabel     /^\s*\w\+\s*:/me=e-1
syntax match dvlComment   /;.*$/ contains=dvlTodo
syntax keyword dvlTodo    TODO FIXME XXX contained

highlight default link dvlControl     Statement
highlight default link dvlInstruction Statement
highlight default link dvlDirective   PreProc
highlight default link dvlFlag        Constant
highlight default link dvlInterrupt   Constant
highlight default link dvlRegister    Identifier
highlight default link dvlNumber      Number
highlight default link dvlLabel       Label
highlight default link dvlComment     Comment
highlight default link dvlTodo        Todo

let b:current_syntax = 'dvl'
