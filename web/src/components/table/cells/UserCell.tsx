// A person: avatar, name and, when given, their role under it.
import { letterSpacingFor } from "@/styles/typography";
import { useTableDensity } from "../unified/tableDensity";
import { Avatar } from "../../primitives/Avatar/Avatar";
import { CellBox, densityText, type CellAlign, type CellStyleProps } from "./CellBox";
import { EmptyCell } from "./EmptyCell";

export interface CellUser {
  id: string;
  name?: string | null;
  avatarUrl?: string | null;
  color?: string;
}

export interface UserCellProps extends CellStyleProps {
  value?: CellUser | null;
  role?: string;
  size?: number;
  align?: CellAlign;
}

export function UserCell({ value, role, size = 20, align = "left", className, style }: UserCellProps) {
  const density = useTableDensity();
  if (value === null || value === undefined) return <EmptyCell align={align} className={className} style={style} />;
  const roleSize = Math.max(10, density.fontSize - 2);
  return (
    <CellBox align={align} className={className} style={style}>
      <div className="flex min-w-0 shrink items-center gap-2">
        <Avatar id={value.id} name={value.name} avatarUrl={value.avatarUrl} color={value.color} size={size} />
        <div className="flex min-w-0 flex-col">
          <span className="truncate text-[var(--text-pri)]" style={{ ...densityText(density), lineHeight: 1.3 }}>
            {value.name}
          </span>
          {role !== undefined && (
            <span
              className="truncate whitespace-nowrap text-[var(--text-ter)]"
              style={{ fontSize: roleSize, letterSpacing: letterSpacingFor(roleSize), lineHeight: 1.3 }}
            >
              {role}
            </span>
          )}
        </div>
      </div>
    </CellBox>
  );
}
