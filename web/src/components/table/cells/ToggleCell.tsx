// An on/off dot; clicking it asks the page to flip the value.
import { TogglDot, type TogglDotPalette } from "../../primitives/TogglDot/TogglDot";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";

export interface ToggleCellProps extends CellStyleProps {
  value?: boolean | null;
  onToggle?: () => void;
  palette?: TogglDotPalette;
  size?: number;
  align?: CellAlign;
}

export function ToggleCell({ value, onToggle, palette = "teal", size = 16, align = "center", className, style }: ToggleCellProps) {
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <TogglDot on={value} palette={palette} size={size} onClick={onToggle} />
    </CellBox>
  );
}
