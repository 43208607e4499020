// The building blocks every settings tab is laid out with: the tab's heading and its cards.
import type { ReactNode } from "react";

import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { InfoTip } from "./InfoTip";

export function TabHeading({ title, tip, line }: { title: string; tip?: string; line?: string }) {
  return (
    <header className="flex flex-col" style={{ gap: 4 }}>
      <h2 className="flex items-center" style={{ gap: 6, fontSize: 20, fontWeight: 600, color: "var(--text-pri)" }}>
        {title}
        {tip ? <InfoTip text={tip} /> : null}
      </h2>
      {line ? <p style={{ fontSize: 13, color: "var(--text-sec)" }}>{line}</p> : null}
    </header>
  );
}

export function SettingsPanel({ title, tip, children }: { title: string; tip?: string; children: ReactNode }) {
  return (
    <section
      aria-label={title}
      className="flex flex-col"
      style={{
        gap: 12,
        padding: 16,
        borderRadius: "var(--radius-lg)",
        border: "1px solid var(--border-sub)",
        background: "var(--bg-surface)",
      }}
    >
      <h3 className="flex items-center" style={{ gap: 6, fontSize: 14, fontWeight: 600, color: "var(--text-pri)" }}>
        {title}
        {tip ? <InfoTip text={tip} /> : null}
      </h3>
      {children}
    </section>
  );
}

export function SkeletonLines({ count, height = 14 }: { count: number; height?: number }) {
  return (
    <div aria-hidden className="flex flex-col" style={{ gap: 8 }}>
      {Array.from({ length: count }, (_, index) => (
        <Bar key={index} height={height} width={index % 2 === 0 ? "70%" : "45%"} />
      ))}
    </div>
  );
}
