// One setting of a card: its label with an optional tip and note on the left, the control on the right.
import type { ReactNode } from "react";

import { InfoTip } from "./InfoTip";

export function SettingRow({ label, tip, note, children }: { label: string; tip?: string; note?: string; children: ReactNode }) {
  return (
    <div className="flex flex-wrap items-center" style={{ gap: 12, justifyContent: "space-between", padding: "8px 0" }}>
      <div className="flex flex-col" style={{ gap: 2, minWidth: 180 }}>
        <span className="flex items-center" style={{ gap: 6, fontSize: 13, fontWeight: 500, color: "var(--text-pri)" }}>
          {label}
          {tip ? <InfoTip text={tip} /> : null}
        </span>
        {note ? <span style={{ fontSize: 12, color: "var(--text-sec)" }}>{note}</span> : null}
      </div>
      {children}
    </div>
  );
}
