-- Reads all 1024 words through the generated ROM entity "interop" and
-- compares each with the hex dump named by the generic HEX_FILE, read line by
-- line with textio. The ROM's output is registered: a word appears after the
-- rising clock edge that follows its address, not before.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity rom_tb is
  generic (HEX_FILE : string);
end entity;

architecture sim of rom_tb is
  signal clk : std_logic := '0';
  signal address : std_logic_vector(9 downto 0) := (others => '0');
  signal instruction : std_logic_vector(17 downto 0);
begin
  rom : entity work.interop
    port map (clk => clk, address => address, instruction => instruction);

  check : process
    file dump : text open read_mode is HEX_FILE;
    variable text_line : line;
    variable word : std_logic_vector(19 downto 0);
    variable good : boolean;
    variable previous : std_logic_vector(17 downto 0);
    variable failures : natural := 0;
  begin
    for a in 0 to 1023 loop
      assert not endfile(dump)
        report "FAIL: the dump ends before address " & integer'image(a) severity failure;
      readline(dump, text_line);
      hread(text_line, word, good);
      if not good or word(19 downto 18) /= "00" then
        report "FAIL: the dump line of address " & integer'image(a) & " is no 18-bit hex word"
          severity error;
        failures := failures + 1;
      end if;
      previous := instruction;
      address <= std_logic_vector(to_unsigned(a, 10));
      wait for 5 ns;
      if a > 0 and instruction /= previous then
        report "FAIL: address " & integer'image(a) & ": output changed to "
          & to_hstring(instruction) & " before the clock edge" severity error;
        failures := failures + 1;
      end if;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      if instruction /= word(17 downto 0) then
        report "FAIL: address " & integer'image(a) & " (" & to_hstring(address) & "): ROM gives "
          & to_hstring(instruction) & ", dump has " & to_hstring(word(17 downto 0))
          severity error;
        failures := failures + 1;
      end if;
    end loop;
    assert failures = 0
      report "FAIL: " & integer'image(failures) & " mismatches" severity failure;
    report "PASS: all 1024 words match the dump";
    wait;
  end process;
end architecture;
