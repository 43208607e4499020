// A progress ring; clicking it asks the page to move the status on.
import { StatusRing } from "../../primitives/StatusRing/StatusRing";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";

export interface StatusCellProps extends CellStyleProps {
  value?: string | null;
  onCycle?: () => void;
  size?: number;
  align?: CellAlign;
}

export function StatusCell({ value, onCycle, size = 20, align = "center", className, style }: StatusCellProps) {
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  return (
    <CellBox align={align} className={className} style={style}>
      <StatusRing status={value} size={size} onClick={onCycle} />
    </CellBox>
  );
}
