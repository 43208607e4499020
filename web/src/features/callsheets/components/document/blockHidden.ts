// Whether the block being drawn is hidden: its section header then says so (editor only).
import { createContext, useContext } from "react";

export const BlockHiddenContext = createContext(false);

export const useBlockHidden = () => useContext(BlockHiddenContext);
