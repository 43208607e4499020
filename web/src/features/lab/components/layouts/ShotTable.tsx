// The layouts page's sample shot table.
import type { CSSProperties } from "react";

import { LAYOUT_SHOTS, statusColour } from "../../model/layoutSamples";

const HEAD: CSSProperties = {
  padding: "8px 12px",
  fontSize: 11,
  fontWeight: 600,
  letterSpacing: "0.04em",
  textTransform: "uppercase",
  color: "var(--text-ter)",
  borderBottom: "1px solid var(--border-sub)",
  background: "var(--bg-surface)",
  position: "sticky",
  top: 0,
  textAlign: "left",
};
const CELL: CSSProperties = { padding: "10px 12px" };

export function ShotTable() {
  return (
    <div style={{ overflowX: "auto" }}>
      <table style={{ width: "100%", tableLayout: "fixed", fontSize: 13, borderCollapse: "collapse" }}>
        <colgroup>
          <col style={{ width: 48 }} />
          <col />
          <col style={{ width: 80 }} />
          <col style={{ width: 64 }} />
          <col style={{ width: 120 }} />
        </colgroup>
        <thead>
          <tr>
            {["ID", "Description", "Type", "Lens", "Status"].map((name) => (
              <th key={name} style={HEAD}>
                {name}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {LAYOUT_SHOTS.map((shot) => (
            <tr key={shot.id} className="hover:bg-[var(--bg-hover)]" style={{ borderBottom: "1px solid var(--border-sub)" }}>
              <td style={{ ...CELL, fontFamily: "ui-monospace, monospace", fontSize: 12, fontWeight: 600, color: "var(--text-ter)" }}>
                {shot.id}
              </td>
              <td className="truncate" style={{ ...CELL, color: "var(--text-pri)" }}>
                {shot.description}
              </td>
              <td style={{ ...CELL, color: "var(--text-sec)" }}>{shot.type}</td>
              <td style={{ ...CELL, color: "var(--text-sec)" }}>{shot.lens}</td>
              <td style={{ ...CELL, color: statusColour(shot.status), fontSize: 12 }}>
                <span style={{ display: "inline-flex", alignItems: "center", gap: 6 }}>
                  <span style={{ width: 6, height: 6, borderRadius: 3, background: statusColour(shot.status) }} />
                  {shot.status}
                </span>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
