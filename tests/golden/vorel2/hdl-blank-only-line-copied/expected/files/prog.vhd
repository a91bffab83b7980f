begin
    
	
end;
