// One card of the look step: a preview over a title, a sub-line and the chosen mark.
import type { ReactNode } from "react";

import { onb } from "../../../shell";
import { SelectMark } from "./SelectMark";

type LookCardProps = { title: string; sub: string; chosen: boolean; onChoose: () => void; preview: ReactNode };

export function LookCard({ title, sub, chosen, onChoose, preview }: LookCardProps) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      onClick={onChoose}
      style={{
        flex: 1,
        minWidth: 0,
        padding: 0,
        overflow: "hidden",
        textAlign: "left",
        borderRadius: 14,
        background: onb("field"),
        border: `1.5px solid ${chosen ? onb("accent") : onb("border")}`,
        fontFamily: "inherit",
        cursor: "pointer",
      }}
    >
      <div style={{ height: 84 }}>{preview}</div>
      <div style={{ display: "flex", alignItems: "center", gap: 8, padding: "10px 12px" }}>
        <span style={{ flex: 1, display: "flex", flexDirection: "column", gap: 2 }}>
          <span style={{ fontSize: 14, color: onb("heading") }}>{title}</span>
          <span style={{ fontSize: 11, color: onb("muted") }}>{sub}</span>
        </span>
        <SelectMark chosen={chosen} />
      </div>
    </button>
  );
}
