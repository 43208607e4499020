// Every design token as a live swatch or sample, so both themes compare at a glance.
import type { ReactNode } from "react";

import { BackLink } from "../components/BackLink";
import { LAB_MONO, labStyles } from "../components/labStyles";
import { Swatch } from "../components/Swatch";
import { ThemeToggle } from "../components/ThemeToggle";
import { BRAND, COLOUR_RAMPS, NEUTRALS, RADIUS_SCALE, RAMP_STEPS, SEMANTIC_ALIASES, SPACING_SCALE, TYPE_SCALE } from "../model/tokenLists";

const CAPTION_MONO = { fontSize: "var(--text-caption)", color: "var(--text-ter)", fontFamily: LAB_MONO };

function TokenSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section>
      <h2 style={labStyles.sectionTitle}>{title}</h2>
      <div style={labStyles.card}>{children}</div>
    </section>
  );
}

function SwatchGrid({ prefix, names }: { prefix: string; names: readonly string[] }) {
  return (
    <div style={{ display: "grid", gridTemplateColumns: "repeat(auto-fill, minmax(180px, 1fr))", gap: "var(--space-3)" }}>
      {names.map((name) => (
        <Swatch key={name} property={`${prefix}${name}`} label={name} height={64} />
      ))}
    </div>
  );
}

export default function LabTokens() {
  return (
    <div style={labStyles.page}>
      <header style={labStyles.header}>
        <div>
          <h1 style={labStyles.title}>Tokens</h1>
          <p style={labStyles.subtitle}>Every ramp, every step. Type, spacing, radius. Source of truth.</p>
        </div>
        <BackLink label="← Back to lab" style={{ marginLeft: "auto" }} />
        <ThemeToggle />
      </header>
      <main style={labStyles.main}>
        <TokenSection title="Color ramps">
          <div style={{ display: "flex", flexDirection: "column", gap: "var(--space-5)" }}>
            {COLOUR_RAMPS.map(([label, prefix]) => (
              <div key={prefix}>
                <div style={{ fontSize: "var(--text-body)", fontWeight: 500, color: "var(--text-pri)", marginBottom: "var(--space-2)" }}>
                  {label}
                </div>
                <div style={{ display: "grid", gridTemplateColumns: `repeat(${RAMP_STEPS}, 1fr)`, gap: 8 }}>
                  {Array.from({ length: RAMP_STEPS }, (_, index) => (
                    <Swatch
                      key={index}
                      property={`--color-${prefix}-${index + 1}`}
                      label={String(index + 1)}
                      height={56}
                      showName={false}
                    />
                  ))}
                </div>
              </div>
            ))}
          </div>
        </TokenSection>
        <TokenSection title="Neutrals">
          <SwatchGrid prefix="--color-" names={NEUTRALS} />
        </TokenSection>
        <TokenSection title="Brand">
          <SwatchGrid prefix="--color-" names={BRAND} />
        </TokenSection>
        <TokenSection title="Semantic aliases">
          <SwatchGrid prefix="--" names={SEMANTIC_ALIASES} />
        </TokenSection>
        <TokenSection title="Type scale">
          <div style={{ display: "flex", flexDirection: "column", gap: "var(--space-3)" }}>
            {TYPE_SCALE.map((row) => (
              <div key={row.token} style={{ display: "flex", alignItems: "baseline", gap: "var(--space-4)" }}>
                <span style={{ ...CAPTION_MONO, width: 200, flexShrink: 0 }}>{[row.token, row.size, row.weight].join(" · ")}</span>
                <span
                  style={{
                    fontSize: `var(${row.token})`,
                    fontWeight: row.weight,
                    color: "var(--text-pri)",
                    lineHeight: 1.2,
                    ...(row.token === "--text-micro" ? { letterSpacing: "0.04em", textTransform: "uppercase" as const } : {}),
                  }}
                >
                  {row.sample}
                </span>
              </div>
            ))}
          </div>
        </TokenSection>
        <TokenSection title="Spacing scale">
          <div style={{ display: "flex", flexDirection: "column", gap: "var(--space-2)" }}>
            {SPACING_SCALE.map(([token, value]) => (
              <div key={token} style={{ display: "flex", alignItems: "center", gap: "var(--space-4)" }}>
                <span style={{ ...CAPTION_MONO, width: 140 }}>{token}</span>
                <span style={{ fontSize: "var(--text-caption)", color: "var(--text-sec)", width: 60 }}>{value}</span>
                <span style={{ height: 16, width: `var(${token})`, background: "var(--accent)", borderRadius: 2 }} />
              </div>
            ))}
          </div>
        </TokenSection>
        <TokenSection title="Radius scale">
          <div style={{ display: "grid", gridTemplateColumns: "repeat(auto-fill, minmax(160px, 1fr))", gap: "var(--space-4)" }}>
            {RADIUS_SCALE.map(([token, value]) => (
              <div key={token} style={{ display: "flex", flexDirection: "column", gap: 4 }}>
                <div
                  style={{
                    width: "100%",
                    height: 80,
                    background: "var(--bg-hover)",
                    border: "1px solid var(--border)",
                    borderRadius: `var(${token})`,
                  }}
                />
                <span style={{ fontSize: "var(--text-caption)", color: "var(--text-sec)", fontFamily: LAB_MONO }}>{token}</span>
                <span style={{ fontSize: "var(--text-caption)", color: "var(--text-ter)" }}>{value}</span>
              </div>
            ))}
          </div>
        </TokenSection>
      </main>
    </div>
  );
}
