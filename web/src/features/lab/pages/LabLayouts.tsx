// The page frames of the design system and the application shell, each in a fixed-height box
// with sample content; ?preview=1 shows the standard project shell alone.
import type { ReactNode } from "react";
import { Link } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { TooltipProvider } from "@/components/primitives/Tooltip";
import { LAB_FONT } from "../components/labStyles";
import { PublicShareDemo, SignInDemo } from "../components/layouts/NoShellDemos";
import { CanvasDemo, DashboardDemo, DocumentDemo, StandardDemo } from "../components/layouts/ShellDemos";
import { usePreviewMode } from "../components/usePreviewMode";

function Demo({
  eyebrow,
  title,
  description,
  tall,
  children,
}: {
  eyebrow: string;
  title: string;
  description: string;
  tall: boolean;
  children: ReactNode;
}) {
  return (
    <section data-testid="layout-demo">
      <div style={{ fontSize: 11, fontWeight: 600, letterSpacing: "0.06em", textTransform: "uppercase", color: "var(--text-ter)" }}>
        {eyebrow}
      </div>
      <h2 style={{ fontSize: 16, fontWeight: 600, margin: "4px 0" }}>{title}</h2>
      <p style={{ fontSize: 13, color: "var(--text-sec)", margin: "0 0 12px" }}>{description}</p>
      <div
        style={{
          height: tall ? 560 : 420,
          background: tall ? "var(--bg-app)" : "var(--bg-page)",
          overflow: "hidden",
          border: "1px solid var(--border)",
          borderRadius: "var(--radius-lg)",
          marginBottom: 48,
          position: "relative",
        }}
      >
        {children}
      </div>
    </section>
  );
}

export default function LabLayouts() {
  const { mode } = usePreviewMode();
  if (mode === "preview") {
    return (
      <TooltipProvider>
        <div data-testid="layouts-preview" style={{ position: "fixed", inset: 0 }}>
          <StandardDemo />
        </div>
      </TooltipProvider>
    );
  }
  return (
    <TooltipProvider>
      <div
        style={{
          minHeight: "100vh",
          background: "var(--bg-page)",
          color: "var(--text-pri)",
          fontFamily: LAB_FONT,
          padding: "32px 40px 64px",
        }}
      >
        <Link
          to="/lab"
          style={{ display: "inline-flex", alignItems: "center", gap: 4, fontSize: 13, color: "var(--text-link)", textDecoration: "none" }}
        >
          <Icon name="chevron-left" size="sm" /> Lab index
        </Link>
        <h1 style={{ fontSize: 28, fontWeight: 700, margin: "8px 0" }}>Layout Primitives</h1>
        <p style={{ fontSize: 14, color: "var(--text-sec)", marginBottom: 48 }}>
          Phase 3 refinement v2: avatar stack, Button primitive for action bar, Share popover, sidebar context model (dashboard vs project
          mode with PINNED section).
        </p>
        <Demo
          tall
          eyebrow="Demo 0: Dashboard Sidebar"
          title="AppShell (sidebar omitted = dashboard mode)"
          description="Platform / Projects / Documents sections in the left nav rail. Default mode when no sidebar prop is passed. Demonstrates sidebar backward-compatibility. Existing production AppShell routes are unaffected."
        >
          <DashboardDemo />
        </Demo>
        <Demo
          tall
          eyebrow="Demo 1: Standard Shell (Project Mode)"
          title="AppShell + PageLayout"
          description='Project sidebar: Overview / Script / Documents / Shot List / Gear / Cast & Crew / Callsheets / Finance / Set View / Camera Reports / Project Settings + PINNED (3 items). Topbar: 4 collaborators in AvatarGroup. ActionsLeft: ViewSwitcher + filter + sort (no search, topbar spotlight handles that). ActionsRight: Share popover + "Add Shot" primary CTA.'
        >
          <StandardDemo />
        </Demo>
        <Demo
          tall
          eyebrow="Demo 2: Document Shell"
          title='AppShell (layoutMode="canvas") + DocumentLayout'
          description="Project sidebar (same as Demo 1). Topbar: 4 collaborators. ToolbarLeft: Button.ghost text labels (B/I/U, formatting icons not in registry). ToolbarRight: Share popover. Three-column: contents, 760px canvas, beats panel, word count footer."
        >
          <DocumentDemo />
        </Demo>
        <Demo
          tall
          eyebrow="Demo 3: Canvas Shell"
          title='AppShell (layoutMode="canvas") + CanvasLayout'
          description='Project sidebar (same as Demo 1). Topbar: editable "Untitled Plan" breadcrumb (status="saving"). Fixtures library panel, infinite grid surface, floating drawing toolbar (text symbols), zoom controls (Button.ghost + Icon).'
        >
          <CanvasDemo />
        </Demo>
        <Demo
          tall={false}
          eyebrow="Demo 4: No Shell (default variant)"
          title='NoShellLayout variant="default": Public share link'
          description="Full-viewport, no chrome. Public shot list. Same table content, different layout wrapper."
        >
          <PublicShareDemo />
        </Demo>
        <Demo
          tall={false}
          eyebrow="Demo 5: No Shell (centered variant)"
          title='NoShellLayout variant="centered": Auth page'
          description="Vertically centered at 480px max-width. Input primitive (not Search, form fields with labels)."
        >
          <SignInDemo />
        </Demo>
      </div>
    </TooltipProvider>
  );
}
