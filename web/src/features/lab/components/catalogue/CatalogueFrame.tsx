// The component catalogue's section and demo-box frames.
import type { ReactNode } from "react";

export function CatalogueSection({
  id,
  title,
  description,
  children,
}: {
  id: string;
  title: string;
  description: string;
  children: ReactNode;
}) {
  return (
    <section id={id} style={{ padding: "32px 0", borderTop: "1px solid var(--border-sub)" }}>
      <h2 style={{ fontSize: 18, fontWeight: 600, letterSpacing: "-0.01em", margin: 0 }}>{title}</h2>
      <p style={{ fontSize: 13, color: "var(--text-sec)", lineHeight: 1.4, margin: "4px 0 16px" }}>{description}</p>
      <div style={{ display: "flex", flexWrap: "wrap", gap: 24 }}>{children}</div>
    </section>
  );
}

export function DemoBox({ label, width = 220, children }: { label: string; width?: number; children: ReactNode }) {
  return (
    <div
      style={{
        display: "flex",
        flexDirection: "column",
        gap: 8,
        padding: 16,
        background: "var(--bg-hover)",
        border: "1px solid var(--border-sub)",
        borderRadius: "var(--radius-md)",
        minWidth: width,
      }}
    >
      <span style={{ fontSize: 12, fontWeight: 500, color: "var(--text-ter)" }}>{label}</span>
      {children}
    </div>
  );
}
