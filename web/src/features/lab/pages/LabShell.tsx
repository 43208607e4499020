// The real application shell around five mock pages, with a control bar that switches the page
// and takes a real project id for the sidebar, the centre island and the collaborators.
import { useState, type ComponentType, type ReactNode } from "react";

import { BarControlsProvider } from "@/components/frame/BarControls";
import { PageDrawersProvider, ShellPageDrawers } from "@/components/frame/PageDrawers";
import { useStandaloneShell } from "@/components/frame/standaloneShell";
import { Button } from "@/components/primitives/Button";
import { ShellScopeProvider } from "@/components/primitives/layouts/ShellScope";
import { readKey, writeKey } from "@/lib/auth/authStorage";
import { ROLE } from "../components/shell/panelLook";
import { GearPanel } from "../components/shell/GearPanel";
import { SchedulePanel } from "../components/shell/SchedulePanel";
import { ShotlistPanel } from "../components/shell/ShotlistPanel";
import { CallsheetsPanel, ScriptPanel } from "../components/shell/SimplePanels";
import { DEMO_PINNED, demoProjectId, PROJECT_ID_KEY } from "../model/shellDemo";

export interface ShellDemoPanel {
  key: string;
  label: string;
  Panel: ComponentType;
}

const PANELS: readonly ShellDemoPanel[] = [
  { key: "schedule", label: "Schedule", Panel: SchedulePanel },
  { key: "shotlist", label: "Shot list", Panel: ShotlistPanel },
  { key: "gear", label: "Gear", Panel: GearPanel },
  { key: "callsheets", label: "Callsheets", Panel: CallsheetsPanel },
  { key: "script", label: "Script", Panel: ScriptPanel },
];

function Group({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div role="group" aria-label={label} style={{ display: "flex", alignItems: "center", gap: 4 }}>
      <span style={{ fontSize: "var(--text-micro)", fontWeight: 500, letterSpacing: "0.02em", color: ROLE.muted, marginRight: 4 }}>
        {label}
      </span>
      {children}
    </div>
  );
}

function Choice<T extends string | number>({
  options,
  value,
  onChange,
  label,
}: {
  options: readonly T[];
  value: T;
  onChange: (next: T) => void;
  label?: (option: T) => string;
}) {
  return (
    <>
      {options.map((option) => (
        <Button key={option} variant="secondary" size="sm" pressed={option === value} onClick={() => onChange(option)}>
          {label ? label(option) : String(option)}
        </Button>
      ))}
    </>
  );
}

export default function LabShell() {
  const { ShellLayout } = useStandaloneShell();
  const [panel, setPanel] = useState(PANELS[0]!.key);
  const [avatars, setAvatars] = useState(3);
  const [primary, setPrimary] = useState("On");
  const [typedId, setTypedId] = useState(() => readKey("local", PROJECT_ID_KEY) ?? "");
  const current = PANELS.find((entry) => entry.key === panel) ?? PANELS[0]!;
  return (
    <BarControlsProvider>
      <PageDrawersProvider>
        <div style={{ position: "fixed", inset: 0, display: "flex", flexDirection: "column", color: ROLE.ink }}>
          <div
            data-testid="shell-control-bar"
            style={{
              height: 44,
              flexShrink: 0,
              display: "flex",
              alignItems: "center",
              gap: "var(--space-4)",
              padding: "0 var(--space-4)",
              background: ROLE.chrome,
              borderBottom: `1px solid ${ROLE.seam}`,
              overflow: "hidden",
            }}
          >
            <span style={{ fontWeight: 600 }}>Shell</span>
            <Group label="Page">
              <Choice
                options={PANELS.map((entry) => entry.key)}
                value={panel}
                onChange={setPanel}
                label={(key) => PANELS.find((entry) => entry.key === key)!.label}
              />
            </Group>
            <Group label="Avatars">
              <Choice options={[1, 3, 5]} value={avatars} onChange={setAvatars} />
            </Group>
            <Group label="Primary action">
              <Choice options={["On", "Off"]} value={primary} onChange={setPrimary} />
            </Group>
            <Group label="Project ID">
              <input
                aria-label="Project ID"
                value={typedId}
                placeholder="paste a real UUID…"
                spellCheck={false}
                autoComplete="off"
                onChange={(event) => {
                  setTypedId(event.target.value);
                  writeKey("local", PROJECT_ID_KEY, event.target.value);
                }}
                style={{
                  width: 240,
                  height: 28,
                  padding: "0 var(--space-2)",
                  borderRadius: "var(--radius-sm)",
                  border: `1px solid ${ROLE.line}`,
                  background: ROLE.raised,
                  fontSize: "var(--text-caption)",
                  outline: "none",
                }}
              />
            </Group>
          </div>
          <div style={{ flex: 1, minHeight: 0 }}>
            <ShellScopeProvider
              value={{ mode: "project", projectId: demoProjectId(typedId), projectName: "Untitled project", pinnedItems: DEMO_PINNED }}
            >
              <ShellLayout hostsPageDrawers={false}>
                <ShellPageDrawers>
                  <div style={{ height: "100%", overflow: "auto", padding: "var(--space-6)" }}>
                    <current.Panel key={current.key} />
                  </div>
                </ShellPageDrawers>
              </ShellLayout>
            </ShellScopeProvider>
          </div>
        </div>
      </PageDrawersProvider>
    </BarControlsProvider>
  );
}
