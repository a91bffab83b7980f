{begin template}
begin
    
	
end;
