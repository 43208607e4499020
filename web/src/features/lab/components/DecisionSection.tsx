// The animations page's frame: a card per decision with its lettered option tiles.
import type { ReactNode } from "react";

import { labStyles } from "./labStyles";

const DETAIL_MONO = "ui-monospace, SFMono-Regular, monospace";

export function DecisionSection({
  title,
  description,
  decision,
  children,
}: {
  title: string;
  description: ReactNode;
  decision?: string;
  children: ReactNode;
}) {
  return (
    <section style={{ ...labStyles.card, display: "flex", flexDirection: "column", gap: 16 }}>
      <h2 style={{ ...labStyles.sectionTitle, margin: 0 }}>{title}</h2>
      <div style={{ fontSize: 13, color: "var(--text-sec)", maxWidth: 720 }}>{description}</div>
      {decision ? (
        <div style={{ fontSize: 11, color: "var(--text-ter)", letterSpacing: "0.04em", textTransform: "uppercase", fontWeight: 500 }}>
          Decision needed: {decision}
        </div>
      ) : null}
      <div style={{ display: "grid", gridTemplateColumns: "repeat(auto-fit, minmax(220px, 1fr))", gap: 12 }}>{children}</div>
    </section>
  );
}

export function OptionTile({ letter, label, detail, children }: { letter: string; label: string; detail: string; children: ReactNode }) {
  return (
    <div
      style={{
        border: "1px solid var(--border-sub)",
        background: "var(--bg-page)",
        borderRadius: "var(--radius-md)",
        padding: 16,
        display: "flex",
        flexDirection: "column",
        gap: 12,
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
        <span
          style={{
            width: 22,
            height: 22,
            display: "inline-flex",
            alignItems: "center",
            justifyContent: "center",
            borderRadius: "var(--radius-sm)",
            background: "var(--bg-elevated)",
            border: "1px solid var(--border-sub)",
            fontSize: 11,
            fontWeight: 600,
          }}
        >
          {letter}
        </span>
        <span style={{ fontSize: 13, fontWeight: 500 }}>{label}</span>
      </div>
      <div
        style={{
          minHeight: 120,
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          padding: 12,
          background: "var(--bg-surface)",
          border: "1px solid var(--border-sub)",
          borderRadius: "var(--radius-sm)",
        }}
      >
        {children}
      </div>
      <div style={{ fontSize: 11, color: "var(--text-ter)", fontFamily: DETAIL_MONO, lineHeight: 1.4 }}>{detail}</div>
    </div>
  );
}
