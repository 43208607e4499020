// How every cell shows a missing value: an em dash.
import { letterSpacingFor } from "@/styles/typography";
import { useTableDensity } from "../unified/tableDensity";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";

export const EMPTY_CELL_TEXT = "—";

export function EmptyCell({ align = "left", className, style }: CellStyleProps & { align?: CellAlign }) {
  const size = Math.max(11, useTableDensity().fontSize - 1);
  return (
    <CellBox align={align} className={className} style={style}>
      <span className="select-none text-[var(--text-ter)]" style={{ fontSize: size, letterSpacing: letterSpacingFor(size) }}>
        {EMPTY_CELL_TEXT}
      </span>
    </CellBox>
  );
}
