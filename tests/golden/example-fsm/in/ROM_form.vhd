-- ROM_form.vhd - VHDL template of the VOREL2 program memory.
--
-- The VOREL2 assembler reads this file from the working directory and writes
-- <program>.vhd from it. Nothing up to and including the line that holds the
-- start marker is copied; every later line is copied with two changes:
--   - the first "{name}" on the line becomes the program's name (the source
--     file name without ".dvl", in lower case);
--   - then the first pair of braces on the line, the tag, becomes 64 hex
--     digits: {INIT_xx} the data block xx (bits 15..0 of the 16 words from
--     address 16*xx), {INITP_xx} the parity block xx (bits 17..16 of the 128
--     words from address 128*xx), with xx two upper-case hex digits.
-- Empty lines are left out of the output, so an empty "--" comment line keeps
-- the spacing. After the start marker a line may hold at most one "{name}"
-- and one tag and no other brace.
--
-- Copy this file next to your program, keep the tags, and change the port
-- names, the entity header or the read logic as your design needs. The
-- program's name becomes the entity name, so it must be a valid VHDL
-- identifier (a letter first, then letters, digits and single underscores).
--
-- {begin template}
--
-- {name}.vhd - program memory of the VOREL2 Programmable State Machine,
-- written by the VOREL2 assembler from the template ROM_form.vhd.
--
-- 1024 words of 18 bits. The word at "address" appears on "instruction"
-- after the rising edge of "clk" (registered output, as in a block RAM used
-- as a ROM).
--
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
--
entity {name} is
  port (
    clk         : in  std_logic;
    address     : in  std_logic_vector(9 downto 0);
    instruction : out std_logic_vector(17 downto 0));
end entity;
--
architecture rtl of {name} is
  --
  -- INIT_xx: bits 15..0 of the words 16*xx .. 16*xx+15; the word 16*xx+i
  -- sits in bits 16*i+15 downto 16*i.
  constant INIT_00 : std_logic_vector(255 downto 0) := X"{INIT_00}";
  constant INIT_01 : std_logic_vector(255 downto 0) := X"{INIT_01}";
  constant INIT_02 : std_logic_vector(255 downto 0) := X"{INIT_02}";
  constant INIT_03 : std_logic_vector(255 downto 0) := X"{INIT_03}";
  constant INIT_04 : std_logic_vector(255 downto 0) := X"{INIT_04}";
  constant INIT_05 : std_logic_vector(255 downto 0) := X"{INIT_05}";
  constant INIT_06 : std_logic_vector(255 downto 0) := X"{INIT_06}";
  constant INIT_07 : std_logic_vector(255 downto 0) := X"{INIT_07}";
  constant INIT_08 : std_logic_vector(255 downto 0) := X"{INIT_08}";
  constant INIT_09 : std_logic_vector(255 downto 0) := X"{INIT_09}";
  constant INIT_0A : std_logic_vector(255 downto 0) := X"{INIT_0A}";
  constant INIT_0B : std_logic_vector(255 downto 0) := X"{INIT_0B}";
  constant INIT_0C : std_logic_vector(255 downto 0) := X"{INIT_0C}";
  constant INIT_0D : std_logic_vector(255 downto 0) := X"{INIT_0D}";
  constant INIT_0E : std_logic_vector(255 downto 0) := X"{INIT_0E}";
  constant INIT_0F : std_logic_vector(255 downto 0) := X"{INIT_0F}";
  constant INIT_10 : std_logic_vector(255 downto 0) := X"{INIT_10}";
  constant INIT_11 : std_logic_vector(255 downto 0) := X"{INIT_11}";
  constant INIT_12 : std_logic_vector(255 downto 0) := X"{INIT_12}";
  constant INIT_13 : std_logic_vector(255 downto 0) := X"{INIT_13}";
  constant INIT_14 : std_logic_vector(255 downto 0) := X"{INIT_14}";
  constant INIT_15 : std_logic_vector(255 downto 0) := X"{INIT_15}";
  constant INIT_16 : std_logic_vector(255 downto 0) := X"{INIT_16}";
  constant INIT_17 : std_logic_vector(255 downto 0) := X"{INIT_17}";
  constant INIT_18 : std_logic_vector(255 downto 0) := X"{INIT_18}";
  constant INIT_19 : std_logic_vector(255 downto 0) := X"{INIT_19}";
  constant INIT_1A : std_logic_vector(255 downto 0) := X"{INIT_1A}";
  constant INIT_1B : std_logic_vector(255 downto 0) := X"{INIT_1B}";
  constant INIT_1C : std_logic_vector(255 downto 0) := X"{INIT_1C}";
  constant INIT_1D : std_logic_vector(255 downto 0) := X"{INIT_1D}";
  constant INIT_1E : std_logic_vector(255 downto 0) := X"{INIT_1E}";
  constant INIT_1F : std_logic_vector(255 downto 0) := X"{INIT_1F}";
  constant INIT_20 : std_logic_vector(255 downto 0) := X"{INIT_20}";
  constant INIT_21 : std_logic_vector(255 downto 0) := X"{INIT_21}";
  constant INIT_22 : std_logic_vector(255 downto 0) := X"{INIT_22}";
  constant INIT_23 : std_logic_vector(255 downto 0) := X"{INIT_23}";
  constant INIT_24 : std_logic_vector(255 downto 0) := X"{INIT_24}";
  constant INIT_25 : std_logic_vector(255 downto 0) := X"{INIT_25}";
  constant INIT_26 : std_logic_vector(255 downto 0) := X"{INIT_26}";
  constant INIT_27 : std_logic_vector(255 downto 0) := X"{INIT_27}";
  constant INIT_28 : std_logic_vector(255 downto 0) := X"{INIT_28}";
  constant INIT_29 : std_logic_vector(255 downto 0) := X"{INIT_29}";
  constant INIT_2A : std_logic_vector(255 downto 0) := X"{INIT_2A}";
  constant INIT_2B : std_logic_vector(255 downto 0) := X"{INIT_2B}";
  constant INIT_2C : std_logic_vector(255 downto 0) := X"{INIT_2C}";
  constant INIT_2D : std_logic_vector(255 downto 0) := X"{INIT_2D}";
  constant INIT_2E : std_logic_vector(255 downto 0) := X"{INIT_2E}";
  constant INIT_2F : std_logic_vector(255 downto 0) := X"{INIT_2F}";
  constant INIT_30 : std_logic_vector(255 downto 0) := X"{INIT_30}";
  constant INIT_31 : std_logic_vector(255 downto 0) := X"{INIT_31}";
  constant INIT_32 : std_logic_vector(255 downto 0) := X"{INIT_32}";
  constant INIT_33 : std_logic_vector(255 downto 0) := X"{INIT_33}";
  constant INIT_34 : std_logic_vector(255 downto 0) := X"{INIT_34}";
  constant INIT_35 : std_logic_vector(255 downto 0) := X"{INIT_35}";
  constant INIT_36 : std_logic_vector(255 downto 0) := X"{INIT_36}";
  constant INIT_37 : std_logic_vector(255 downto 0) := X"{INIT_37}";
  constant INIT_38 : std_logic_vector(255 downto 0) := X"{INIT_38}";
  constant INIT_39 : std_logic_vector(255 downto 0) := X"{INIT_39}";
  constant INIT_3A : std_logic_vector(255 downto 0) := X"{INIT_3A}";
  constant INIT_3B : std_logic_vector(255 downto 0) := X"{INIT_3B}";
  constant INIT_3C : std_logic_vector(255 downto 0) := X"{INIT_3C}";
  constant INIT_3D : std_logic_vector(255 downto 0) := X"{INIT_3D}";
  constant INIT_3E : std_logic_vector(255 downto 0) := X"{INIT_3E}";
  constant INIT_3F : std_logic_vector(255 downto 0) := X"{INIT_3F}";
  --
  -- INITP_xx: bits 17..16 of the words 128*xx .. 128*xx+127; the word
  -- 128*xx+i sits in bits 2*i+1 downto 2*i.
  constant INITP_00 : std_logic_vector(255 downto 0) := X"{INITP_00}";
  constant INITP_01 : std_logic_vector(255 downto 0) := X"{INITP_01}";
  constant INITP_02 : std_logic_vector(255 downto 0) := X"{INITP_02}";
  constant INITP_03 : std_logic_vector(255 downto 0) := X"{INITP_03}";
  constant INITP_04 : std_logic_vector(255 downto 0) := X"{INITP_04}";
  constant INITP_05 : std_logic_vector(255 downto 0) := X"{INITP_05}";
  constant INITP_06 : std_logic_vector(255 downto 0) := X"{INITP_06}";
  constant INITP_07 : std_logic_vector(255 downto 0) := X"{INITP_07}";
  --
  subtype block_type is std_logic_vector(255 downto 0);
  subtype word_type is std_logic_vector(17 downto 0);
  type rom_type is array (0 to 1023) of word_type;
  subtype data_index is natural range 0 to 63;
  subtype parity_index is natural range 0 to 7;
  --
  function data_block(k : data_index) return block_type is
  begin
    case k is
      when 16#00# => return INIT_00;
      when 16#01# => return INIT_01;
      when 16#02# => return INIT_02;
      when 16#03# => return INIT_03;
      when 16#04# => return INIT_04;
      when 16#05# => return INIT_05;
      when 16#06# => return INIT_06;
      when 16#07# => return INIT_07;
      when 16#08# => return INIT_08;
      when 16#09# => return INIT_09;
      when 16#0A# => return INIT_0A;
      when 16#0B# => return INIT_0B;
      when 16#0C# => return INIT_0C;
      when 16#0D# => return INIT_0D;
      when 16#0E# => return INIT_0E;
      when 16#0F# => return INIT_0F;
      when 16#10# => return INIT_10;
      when 16#11# => return INIT_11;
      when 16#12# => return INIT_12;
      when 16#13# => return INIT_13;
      when 16#14# => return INIT_14;
      when 16#15# => return INIT_15;
      when 16#16# => return INIT_16;
      when 16#17# => return INIT_17;
      when 16#18# => return INIT_18;
      when 16#19# => return INIT_19;
      when 16#1A# => return INIT_1A;
      when 16#1B# => return INIT_1B;
      when 16#1C# => return INIT_1C;
      when 16#1D# => return INIT_1D;
      when 16#1E# => return INIT_1E;
      when 16#1F# => return INIT_1F;
      when 16#20# => return INIT_20;
      when 16#21# => return INIT_21;
      when 16#22# => return INIT_22;
      when 16#23# => return INIT_23;
      when 16#24# => return INIT_24;
      when 16#25# => return INIT_25;
      when 16#26# => return INIT_26;
      when 16#27# => return INIT_27;
      when 16#28# => return INIT_28;
      when 16#29# => return INIT_29;
      when 16#2A# => return INIT_2A;
      when 16#2B# => return INIT_2B;
      when 16#2C# => return INIT_2C;
      when 16#2D# => return INIT_2D;
      when 16#2E# => return INIT_2E;
      when 16#2F# => return INIT_2F;
      when 16#30# => return INIT_30;
      when 16#31# => return INIT_31;
      when 16#32# => return INIT_32;
      when 16#33# => return INIT_33;
      when 16#34# => return INIT_34;
      when 16#35# => return INIT_35;
      when 16#36# => return INIT_36;
      when 16#37# => return INIT_37;
      when 16#38# => return INIT_38;
      when 16#39# => return INIT_39;
      when 16#3A# => return INIT_3A;
      when 16#3B# => return INIT_3B;
      when 16#3C# => return INIT_3C;
      when 16#3D# => return INIT_3D;
      when 16#3E# => return INIT_3E;
      when 16#3F# => return INIT_3F;
    end case;
  end function;
  --
  function parity_block(k : parity_index) return block_type is
  begin
    case k is
      when 0 => return INITP_00;
      when 1 => return INITP_01;
      when 2 => return INITP_02;
      when 3 => return INITP_03;
      when 4 => return INITP_04;
      when 5 => return INITP_05;
      when 6 => return INITP_06;
      when 7 => return INITP_07;
    end case;
  end function;
  --
  -- The word at address a: bits 15..0 from its data block, bits 17..16 from
  -- its parity block.
  function rom_contents return rom_type is
    variable contents : rom_type;
    variable data : block_type;
    variable parity : block_type;
    variable i : natural;
    variable j : natural;
  begin
    for a in rom_type'range loop
      data := data_block(a / 16);
      parity := parity_block(a / 128);
      i := a mod 16;
      j := a mod 128;
      contents(a)(15 downto 0) := data(16 * i + 15 downto 16 * i);
      contents(a)(17 downto 16) := parity(2 * j + 1 downto 2 * j);
    end loop;
    return contents;
  end function;
  --
  constant program : rom_type := rom_contents;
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
