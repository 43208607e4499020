// Row height, side padding and type size of table rows and cells, switched for a whole table at once.
import { createContext, useContext, type ReactNode } from "react";

import { letterSpacingFor } from "@/styles/typography";

export type TableDensityName = "compact" | "comfortable" | "spacious";

export interface TableDensity {
  rowHeight: number;
  cellPaddingX: number;
  fontSize: number;
  letterSpacing: string | undefined;
}

function density(rowHeight: number, cellPaddingX: number, fontSize: number): TableDensity {
  return { rowHeight, cellPaddingX, fontSize, letterSpacing: letterSpacingFor(fontSize) };
}

export const TABLE_DENSITY: Readonly<Record<TableDensityName, TableDensity>> = {
  compact: density(32, 8, 12),
  comfortable: density(40, 12, 13),
  spacious: density(48, 16, 14),
};

const DensityContext = createContext<TableDensityName>("comfortable");

export function TableDensityProvider({ value, children }: { value: TableDensityName; children: ReactNode }) {
  return <DensityContext.Provider value={value}>{children}</DensityContext.Provider>;
}

/** The density entry in scope; "comfortable" outside any provider. */
export function useTableDensity(): TableDensity {
  return TABLE_DENSITY[useContext(DensityContext)];
}
