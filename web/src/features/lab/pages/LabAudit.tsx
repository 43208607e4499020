// The design system's inventory: one section per family of components with its source modules,
// its migration note and live samples, each section behind its own error boundary.
import { Link } from "react-router-dom";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { AuditBoundary } from "../components/audit/AuditBoundary";
import { SECTION_SAMPLES } from "../components/audit/auditSamples";
import { SectionFrame } from "../components/audit/SectionFrame";
import { LAB_FONT } from "../components/labStyles";
import { AUDIT_SECTIONS, REGISTERED_ICON_NAMES } from "../model/auditInventory";

function scrollToSection(id: string) {
  document.getElementById(id)?.scrollIntoView({ behavior: "smooth", block: "start" });
}

function auditSummary(sections: number, icons: number): string {
  return `${sections} sections · ${icons} registered icons · read-only production state`;
}

export default function LabAudit() {
  return (
    <TooltipProvider>
      <div style={{ background: "var(--bg-app)", color: "var(--text-pri)", fontFamily: LAB_FONT, minHeight: "100vh" }}>
        <header
          style={{
            display: "flex",
            alignItems: "center",
            gap: 16,
            padding: "14px 24px",
            borderBottom: "1px solid var(--border-sub)",
            background: "var(--bg-page)",
          }}
        >
          <Link to="/lab" style={{ fontSize: 13, fontWeight: 500, color: "var(--text-link)", textDecoration: "none" }}>
            ← Lab
          </Link>
          <div>
            <h1 style={{ fontSize: 18, fontWeight: 600, letterSpacing: "-0.01em", margin: 0 }}>Audit · Component Inventory</h1>
            <div style={{ fontSize: 12, color: "var(--text-sec)" }}>
              {auditSummary(AUDIT_SECTIONS.length, REGISTERED_ICON_NAMES.length)}
            </div>
          </div>
          <span
            style={{
              marginLeft: "auto",
              fontSize: 11,
              color: "var(--text-ter)",
              padding: "3px 8px",
              border: "1px solid var(--border-sub)",
              borderRadius: "var(--radius-pill)",
              fontFamily: "ui-monospace, monospace",
            }}
          >
            Phase 2.5 · Group 3.5
          </span>
        </header>
        <nav
          aria-label="Section navigation"
          className="[scrollbar-width:none] [&::-webkit-scrollbar]:hidden"
          style={{
            position: "sticky",
            top: 0,
            zIndex: 50,
            height: 44,
            display: "flex",
            alignItems: "center",
            gap: 2,
            padding: "0 24px",
            background: "var(--bg-page)",
            borderBottom: "1px solid var(--border-sub)",
            overflowX: "auto",
          }}
        >
          {AUDIT_SECTIONS.map((section) => (
            <button
              key={section.id}
              type="button"
              onClick={() => scrollToSection(section.id)}
              className="text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]"
              style={{
                padding: "4px 10px",
                borderRadius: "var(--radius-md)",
                fontSize: 12,
                fontWeight: 500,
                whiteSpace: "nowrap",
                transition: "background 80ms, color 80ms",
              }}
            >
              {section.nav}
            </button>
          ))}
        </nav>
        <main style={{ padding: "40px 24px 80px", maxWidth: 1400, margin: "0 auto" }}>
          {AUDIT_SECTIONS.map((section) => {
            const Samples = SECTION_SAMPLES[section.id];
            return (
              <AuditBoundary key={section.id} label={`Section: ${section.boundary}`}>
                <SectionFrame section={section}>{Samples ? <Samples /> : null}</SectionFrame>
              </AuditBoundary>
            );
          })}
        </main>
      </div>
    </TooltipProvider>
  );
}
