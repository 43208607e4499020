// One inventory section of the audit page: title, source count and paths, note, then samples.
import type { CSSProperties, ReactNode } from "react";

import type { AuditSection } from "../../model/auditInventory";

const SOURCE_LINE: CSSProperties = {
  fontSize: 12,
  fontWeight: 500,
  color: "var(--text-ter)",
  fontFamily: "ui-monospace, 'Cascadia Code', monospace",
  lineHeight: 1.5,
};

export function sourceCount(count: number): string {
  return `${count} ${count === 1 ? "source" : "sources"}`;
}

export function SectionFrame({ section, children }: { section: AuditSection; children: ReactNode }) {
  return (
    <section id={section.id} style={{ marginBottom: 48 }}>
      <header
        style={{
          display: "flex",
          flexDirection: "column",
          gap: 6,
          paddingBottom: 16,
          borderBottom: "1px solid var(--border-sub)",
          marginBottom: 24,
        }}
      >
        <div style={{ display: "flex", alignItems: "baseline", gap: 8 }}>
          <h2 style={{ fontSize: 24, fontWeight: 600, letterSpacing: "-0.02em", margin: 0 }}>{section.title}</h2>
          <span style={{ fontSize: 12, fontWeight: 500, color: "var(--text-ter)" }}>[{sourceCount(section.sources.length)}]</span>
        </div>
        {section.sources.map((source) => (
          <span key={source} style={SOURCE_LINE}>
            {source}
          </span>
        ))}
        {section.note ? <span style={{ fontSize: 12, color: "var(--text-sec)", fontStyle: "italic" }}>{section.note}</span> : null}
      </header>
      {children}
    </section>
  );
}

const ROW_LABEL: CSSProperties = {
  fontSize: 11,
  fontWeight: 500,
  letterSpacing: "0.04em",
  textTransform: "uppercase",
  color: "var(--text-ter)",
};

export function SampleRow({ label, vertical = false, children }: { label?: string; vertical?: boolean; children: ReactNode }) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 8, marginBottom: 20 }}>
      {label ? <span style={ROW_LABEL}>{label}</span> : null}
      <div
        style={{
          display: "flex",
          flexDirection: vertical ? "column" : "row",
          flexWrap: vertical ? undefined : "wrap",
          alignItems: vertical ? "flex-start" : "center",
          gap: 8,
        }}
      >
        {children}
      </div>
    </div>
  );
}

export function SubHeading({ children }: { children: ReactNode }) {
  return <h3 style={{ ...ROW_LABEL, fontWeight: 600, letterSpacing: "0.06em", margin: "16px 0 8px" }}>{children}</h3>;
}
