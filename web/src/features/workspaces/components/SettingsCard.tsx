// The bordered card each workspace settings section is built from: an icon, a title, content.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";

export function SettingsCard({ icon, title, children, tone }: { icon: string; title: string; children: ReactNode; tone?: "danger" }) {
  return (
    <section
      aria-label={title}
      className="flex flex-col"
      style={{
        gap: 12,
        padding: 16,
        borderRadius: "var(--radius-lg)",
        border: "1px solid var(--border-sub)",
        background: tone === "danger" ? "color-mix(in srgb, var(--danger) 8%, var(--bg-surface))" : "var(--bg-surface)",
      }}
    >
      <h3
        className="flex items-center"
        style={{ gap: 8, fontSize: 14, fontWeight: 600, color: tone === "danger" ? "var(--danger)" : "var(--text-pri)" }}
      >
        <Icon name={icon} size="sm" />
        {title}
      </h3>
      {children}
    </section>
  );
}

export function SectionHeading({ title, line, extra }: { title: string; line: string; extra?: ReactNode }) {
  return (
    <header className="flex flex-col" style={{ gap: 4 }}>
      <h2 className="flex items-center" style={{ gap: 6, fontSize: 16, fontWeight: 600, color: "var(--text-pri)" }}>
        {title}
        {extra}
      </h2>
      <p style={{ fontSize: 13, color: "var(--text-sec)" }}>{line}</p>
    </header>
  );
}

export function Placeholder({ height }: { height: number }) {
  return <div aria-hidden style={{ height, borderRadius: "var(--radius-lg)", background: "var(--bg-hover)" }} />;
}
