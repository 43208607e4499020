// The layouts page's demos inside the application shell: dashboard, standard page, document and canvas.
import type { ReactNode } from "react";

import type { AppShellProps } from "@/components/frame/AppShellState";
import { BarControlsProvider } from "@/components/frame/BarControls";
import { PageDrawersProvider } from "@/components/frame/PageDrawers";
import { useStandaloneShell } from "@/components/frame/standaloneShell";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { CanvasLayout } from "@/components/primitives/layouts/CanvasLayout";
import { DocumentLayout } from "@/components/primitives/layouts/DocumentLayout";
import { PageLayout } from "@/components/primitives/layouts/PageLayout";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { LAYOUT_SCOPE } from "../../model/layoutSamples";
import { ShareMenu } from "./ShareMenu";
import { ShotTable } from "./ShotTable";

const noop = () => {};
const NOTE_BOX = {
  padding: 20,
  background: "var(--bg-hover)",
  borderRadius: "var(--radius-md)",
  border: "1px solid var(--border-sub)",
} as const;

/** One shell demo: its own bar controls and drawers, so demos side by side never share them. */
function DemoShell(props: AppShellProps) {
  const { AppShell } = useStandaloneShell();
  return (
    <BarControlsProvider>
      <PageDrawersProvider>
        <AppShell {...props} />
      </PageDrawersProvider>
    </BarControlsProvider>
  );
}

export function DashboardDemo() {
  return (
    <DemoShell topbar={{ breadcrumb: [{ label: "Home" }] }}>
      <PageLayout>
        <PageLayout.Body>
          <div style={{ display: "flex", flexDirection: "column", gap: 12 }}>
            <div style={{ ...NOTE_BOX, fontSize: 13 }}>
              Dashboard sidebar: Platform / Projects / Documents sections visible in the left nav rail. This is the default mode when no{" "}
              <code>sidebar</code> prop is passed to AppShell.
            </div>
            {[0, 1, 2].map((index) => (
              <div key={index} style={{ ...NOTE_BOX, height: 64 }} />
            ))}
          </div>
        </PageLayout.Body>
      </PageLayout>
    </DemoShell>
  );
}

export function StandardDemo() {
  return (
    <DemoShell
      topbar={{ breadcrumb: [{ label: "Late Bloomers", href: "/projects/late-bloomers" }, { label: "Shot List" }] }}
      sidebar={LAYOUT_SCOPE}
    >
      <PageLayout>
        <PageLayout.ActionsLeft>
          <ViewSwitcher
            aria-label="View"
            value="table"
            onValueChange={noop}
            items={[
              { value: "table", label: "Table", icon: "list" },
              { value: "board", label: "Board", icon: "layout-grid" },
              { value: "grid", label: "Grid", icon: "grid-3x3" },
            ]}
          />
          {[
            ["Filter", "filter"],
            ["Sort", "sort-desc"],
          ].map(([label, icon]) => (
            <Button key={label} variant="ghost" size="sm" title={label} aria-label={label}>
              <Icon name={icon!} size="sm" />
            </Button>
          ))}
        </PageLayout.ActionsLeft>
        <PageLayout.ActionsRight>
          <ShareMenu />
          <Button variant="primary" size="sm" leadingIcon={<Icon name="plus" size="sm" />}>
            Add Shot
          </Button>
        </PageLayout.ActionsRight>
        <PageLayout.Body>
          <ShotTable />
        </PageLayout.Body>
      </PageLayout>
    </DemoShell>
  );
}

const DIVIDER = <span style={{ width: 1, height: 20, background: "var(--border-sub)" }} />;

function FormatButton({ label, children }: { label: string; children: ReactNode }) {
  return (
    <Button variant="ghost" size="sm" title={label} aria-label={label}>
      {children}
    </Button>
  );
}

const CONTENTS = ["Act I: Setup", "Act II: Confrontation", "Act III: Resolution"];
const BEATS = ["Detective enters warehouse", "Partners separate", "Footsteps above"];
const DOT = <span style={{ color: "var(--border)" }}>·</span>;

export function DocumentDemo() {
  return (
    <DemoShell
      layoutMode="canvas"
      topbar={{
        breadcrumb: [
          { label: "Late Bloomers", href: "/projects/late-bloomers" },
          { label: "Production Notes", editable: true, onRename: noop, status: "saved" },
        ],
      }}
      sidebar={LAYOUT_SCOPE}
    >
      <DocumentLayout>
        <DocumentLayout.ToolbarLeft>
          <FormatButton label="Bold">
            <b>B</b>
          </FormatButton>
          <FormatButton label="Italic">
            <i>I</i>
          </FormatButton>
          <FormatButton label="Underline">
            <u>U</u>
          </FormatButton>
          {DIVIDER}
          <FormatButton label="Align left">≡</FormatButton>
          <FormatButton label="Align center">≡·</FormatButton>
          {DIVIDER}
          <FormatButton label="Bullet list">•</FormatButton>
          <FormatButton label="Numbered list">1.</FormatButton>
        </DocumentLayout.ToolbarLeft>
        <DocumentLayout.ToolbarRight>
          <ShareMenu />
        </DocumentLayout.ToolbarRight>
        <DocumentLayout.LeftPanel>
          <div
            style={{
              fontSize: 11,
              fontWeight: 600,
              letterSpacing: "0.04em",
              textTransform: "uppercase",
              color: "var(--text-ter)",
              marginBottom: 8,
            }}
          >
            Contents
          </div>
          {CONTENTS.map((entry, index) => (
            <div
              key={entry}
              className={index ? "hover:bg-[var(--bg-hover)]" : undefined}
              style={{
                padding: "6px 8px",
                borderRadius: 6,
                fontSize: 13,
                color: index ? "var(--text-sec)" : "var(--text-pri)",
                background: index ? undefined : "var(--bg-hover)",
              }}
            >
              {entry}
            </div>
          ))}
        </DocumentLayout.LeftPanel>
        <DocumentLayout.Canvas>
          <div style={{ fontSize: 14, lineHeight: 1.8 }}>
            <h2 style={{ fontSize: 22, fontWeight: 700 }}>Production Notes</h2>
            <p>Key production decisions, shot notes, and director&apos;s vision for Late Bloomers.</p>
            <p>
              <b>Visual Style</b>
            </p>
            <p>
              Desaturated palette with warm practical sources. Rain as motif throughout Act I. Hand-held in warehouse sequences, locked off
              for the interrogation room.
            </p>
            <p>
              <b>Audio Notes</b>
            </p>
            <p>
              Boom preference for interior dialogue. Lavalier for exterior due to wind noise. Score cue: sparse piano, enters at minute 42.
            </p>
          </div>
        </DocumentLayout.Canvas>
        <DocumentLayout.RightPanel>
          <Tabs variant="underline" defaultValue="beats">
            <TabsList>
              <TabsTrigger value="beats">Beats</TabsTrigger>
              <TabsTrigger value="notes">Notes</TabsTrigger>
            </TabsList>
            <TabsContent value="beats">
              {BEATS.map((beat) => (
                <div
                  key={beat}
                  style={{
                    padding: "8px 10px",
                    background: "var(--bg-hover)",
                    borderRadius: 6,
                    fontSize: 12,
                    borderLeft: "2px solid var(--accent)",
                    marginTop: 6,
                  }}
                >
                  {beat}
                </div>
              ))}
            </TabsContent>
            <TabsContent value="notes">No notes yet.</TabsContent>
          </Tabs>
        </DocumentLayout.RightPanel>
        <DocumentLayout.Footer>
          <span style={{ display: "inline-flex", gap: 6, fontSize: 12 }}>
            342 words {DOT} 4 pages {DOT} <span style={{ color: "var(--success)" }}>Saved</span>
          </span>
        </DocumentLayout.Footer>
      </DocumentLayout>
    </DemoShell>
  );
}

const FIXTURES = ["Fresnel 1K", "LED Panel", "Softbox 2×4", "Practical Lamp", "Backlight 650W"];
const TOOLS: ReadonlyArray<readonly [string, string]> = [
  ["↖", "Select"],
  ["✋", "Pan"],
  ["✏", "Draw"],
  ["□", "Rectangle"],
  ["○", "Ellipse"],
  ["T", "Text"],
];
const FLOATING = { background: "var(--bg-surface)", border: "1px solid var(--border)" } as const;

export function CanvasDemo() {
  return (
    <DemoShell
      layoutMode="canvas"
      topbar={{
        breadcrumb: [
          { label: "Documents", href: "/documents" },
          { label: "Untitled Plan", editable: true, onRename: noop, status: "saving" },
        ],
      }}
      sidebar={LAYOUT_SCOPE}
    >
      <CanvasLayout>
        <CanvasLayout.LeftPanel>
          <div style={{ fontSize: 11, fontWeight: 600, textTransform: "uppercase", color: "var(--text-ter)", marginBottom: 8 }}>
            Fixtures
          </div>
          {FIXTURES.map((fixture) => (
            <div
              key={fixture}
              className="hover:bg-[var(--bg-hover)]"
              style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 8px", borderRadius: 6, fontSize: 13, cursor: "grab" }}
            >
              <Icon name="sparkles" size="sm" />
              {fixture}
            </div>
          ))}
        </CanvasLayout.LeftPanel>
        <CanvasLayout.Surface>
          <div
            style={{
              width: "100%",
              height: "100%",
              background: "var(--bg-page)",
              backgroundImage:
                "linear-gradient(var(--border-sub) 1px, transparent 1px), linear-gradient(90deg, var(--border-sub) 1px, transparent 1px)",
              backgroundSize: "24px 24px",
              display: "flex",
              alignItems: "center",
              justifyContent: "center",
              fontSize: 13,
              color: "var(--text-ter)",
            }}
          >
            Infinite canvas surface
          </div>
        </CanvasLayout.Surface>
        <CanvasLayout.FloatingToolbar>
          <div
            style={{
              ...FLOATING,
              display: "flex",
              gap: 4,
              borderRadius: "var(--radius-lg)",
              padding: "6px 10px",
              boxShadow: "0 4px 16px color-mix(in srgb, var(--color-neutral-pure-black) 30%, transparent)",
            }}
          >
            {TOOLS.map(([symbol, tool]) => (
              <button
                key={tool}
                type="button"
                title={tool}
                aria-label={tool}
                style={{
                  width: 32,
                  height: 32,
                  borderRadius: 6,
                  background: tool === "Draw" ? "var(--bg-hover)" : "transparent",
                  color: tool === "Draw" ? "var(--text-pri)" : "var(--text-sec)",
                }}
              >
                {symbol}
              </button>
            ))}
          </div>
        </CanvasLayout.FloatingToolbar>
        <CanvasLayout.FloatingControls>
          <div
            style={{
              ...FLOATING,
              display: "flex",
              flexDirection: "column",
              alignItems: "center",
              gap: 4,
              borderRadius: "var(--radius-md)",
              padding: 4,
            }}
          >
            <Button variant="ghost" size="sm" aria-label="Zoom in">
              <Icon name="plus" size="sm" />
            </Button>
            <span style={{ fontSize: 11, fontWeight: 600, color: "var(--text-ter)" }}>100%</span>
            <Button variant="ghost" size="sm" aria-label="Zoom out">
              <Icon name="minus" size="sm" />
            </Button>
          </div>
        </CanvasLayout.FloatingControls>
      </CanvasLayout>
    </DemoShell>
  );
}
