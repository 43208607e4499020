// One section of a share dashboard tab: a heading, an optional detail beside it, the body.
import type { ReactNode } from "react";

export function DashboardSection({ title, detail, children }: { title: string; detail?: string | null; children: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col" style={{ gap: 10 }}>
      <header className="flex items-baseline" style={{ gap: 8 }}>
        <h2 style={{ margin: 0, fontSize: 14, fontWeight: 600, color: "var(--text-pri)" }}>{title}</h2>
        {detail ? <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{detail}</span> : null}
      </header>
      {children}
    </section>
  );
}

export function DashboardNote({ children }: { children: ReactNode }) {
  return (
    <p
      style={{
        margin: 0,
        padding: 16,
        border: "1px dashed var(--border)",
        borderRadius: 10,
        fontSize: 13,
        color: "var(--text-ter)",
        textAlign: "center",
      }}
    >
      {children}
    </p>
  );
}

export function DashboardSpinner({ label }: { label: string }) {
  return (
    <div role="status" aria-label={label} className="flex items-center justify-center" style={{ padding: 24, color: "var(--text-ter)" }}>
      {label}…
    </div>
  );
}
