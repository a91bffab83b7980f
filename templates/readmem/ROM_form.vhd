-- ROM_form.vhd - VHDL template of the VOREL2 program memory that reads the
-- program at elaboration.
--
-- The entity keeps the name and the ports of the standard template, but
-- holds no words: an impure function reads {name}.hex, the hexadecimal dump
-- the assembler writes beside it, with textio. A new program then needs a
-- new .hex and no HDL edit. The file is found relative to the working folder
-- of the simulator or synthesis tool; the generic HEX_FILE names another.
-- VHDL-2008 is needed for hread of a std_logic_vector.
--
-- The assembler copies every line after the start marker, with the first
-- "{name}" on a line replaced by the program's name. A line may hold at most
-- one "{name}" and no other brace.
--
-- {begin template}
--
-- {name}.vhd - program memory of the VOREL2 Programmable State Machine,
-- written by the VOREL2 assembler from the template readmem/ROM_form.vhd.
--
-- 1024 words of 18 bits, read at elaboration from HEX_FILE, one word of five
-- hex digits per line. The word at "address" appears on "instruction" after
-- the rising edge of "clk" (registered output, as in a block RAM used as a
-- ROM).
--
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
--
entity {name} is
  generic (
    HEX_FILE : string := "{name}.hex");
  port (
    clk         : in  std_logic;
    address     : in  std_logic_vector(9 downto 0);
    instruction : out std_logic_vector(17 downto 0));
end entity;
--
architecture rtl of {name} is
  --
  subtype word_type is std_logic_vector(17 downto 0);
  type rom_type is array (0 to 1023) of word_type;
  --
  -- Five hex digits are 20 bits; the top two must be 0.
  impure function read_program(file_name : string) return rom_type is
    file image : text open read_mode is file_name;
    variable text_line : line;
    variable digits : std_logic_vector(19 downto 0);
    variable good : boolean;
    variable contents : rom_type := (others => (others => '0'));
  begin
    for a in rom_type'range loop
      exit when endfile(image);
      readline(image, text_line);
      hread(text_line, digits, good);
      assert good and digits(19 downto 18) = "00"
        report file_name & ": line " & integer'image(a + 1) & " is no word of five hex digits"
        severity failure;
      contents(a) := digits(17 downto 0);
    end loop;
    return contents;
  end function;
  --
  constant program : rom_type := read_program(HEX_FILE);
  --
begin
  --
  read_word : process (clk)
  begin
    if rising_edge(clk) then
      instruction <= program(to_integer(unsigned(address)));
    end if;
  end process;
  --
end architecture;
