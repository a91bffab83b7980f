" VOREL2 programs
autocmd BufNewFile,BufRead *.dvl setfiletype dvl
