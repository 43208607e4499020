// The lab's home: one card per gallery page and a few notes on the lab's state.
import { useState } from "react";
import { Link } from "react-router-dom";

import { labStyles } from "../components/labStyles";
import { ThemeToggle } from "../components/ThemeToggle";
import { LAB_SECTIONS, type LabSection } from "../model/labSections";

function SectionCard({ section }: { section: LabSection }) {
  const [hover, setHover] = useState(false);
  return (
    <Link to={section.path} style={{ textDecoration: "none" }} onMouseEnter={() => setHover(true)} onMouseLeave={() => setHover(false)}>
      <div
        style={{
          ...labStyles.card,
          borderColor: hover ? "var(--border)" : "var(--border-sub)",
          background: hover ? "var(--bg-hover)" : "var(--bg-surface)",
          transition: "border-color 120ms ease, background 120ms ease",
          height: "100%",
        }}
      >
        <div style={{ fontSize: "var(--text-body-lg)", fontWeight: 600, color: "var(--text-pri)", marginBottom: "var(--space-2)" }}>
          {section.title}
        </div>
        <div style={{ fontSize: "var(--text-body)", color: "var(--text-sec)", marginBottom: "var(--space-3)" }}>{section.description}</div>
        <span style={labStyles.link}>{section.path} →</span>
      </div>
    </Link>
  );
}

export default function LabIndex() {
  return (
    <div style={labStyles.page}>
      <header style={labStyles.header}>
        <div>
          <h1 style={labStyles.title}>Lab</h1>
          <p style={labStyles.subtitle}>
            Phase 2 redesign sandbox: canonical primitives + full chrome. Existing feature pages still render with the legacy shell.
          </p>
        </div>
        <ThemeToggle />
      </header>
      <main style={labStyles.main}>
        <section>
          <h2 style={labStyles.sectionTitle}>Sections</h2>
          <div style={{ display: "grid", gridTemplateColumns: "repeat(auto-fit, minmax(280px, 1fr))", gap: "var(--space-4)" }}>
            {LAB_SECTIONS.map((section) => (
              <SectionCard key={section.path} section={section} />
            ))}
          </div>
        </section>
        <section>
          <h2 style={labStyles.sectionTitle}>Status</h2>
          <div style={labStyles.card}>
            <ul
              style={{ margin: 0, paddingLeft: "var(--space-5)", color: "var(--text-sec)", fontSize: "var(--text-body)", lineHeight: 1.6 }}
            >
              <li>
                Tokens are wired through <code>styles/tokens.css</code>.
              </li>
              <li>
                Shell components live in <code>components/frame</code>.
              </li>
              <li>
                The lab is gated behind <code>VITE_LAB_ENABLED=true</code> (alias <code>NEXT_PUBLIC_LAB_ENABLED</code>) in{" "}
                <code>.env.local</code>.
              </li>
              <li>Existing feature pages (Dashboard, Shot List, etc.) are untouched and still use the legacy shell.</li>
            </ul>
          </div>
        </section>
      </main>
    </div>
  );
}
