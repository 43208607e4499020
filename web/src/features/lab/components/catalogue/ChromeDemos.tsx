// The catalogue's quick capture, search bar, avatar group, sidebar item, table-cell row, modal
// and floating primitives.
import { useState, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Modal, type ModalSize } from "@/components/primitives/Modal";
import { MorePopover } from "@/components/primitives/MorePopover";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { QuickCapture } from "@/components/primitives/QuickCapture";
import { SearchBar } from "@/components/primitives/SearchBar/SearchBar";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { WarningCard } from "../audit/WarningCard";
import { CatalogueSection, DemoBox } from "./CatalogueFrame";

export function CaptureDemos() {
  return (
    <>
      <CatalogueSection
        id="quick-capture"
        title="Quick Capture"
        description="Morphing Secondary button + expanded surface. ⌘+Enter submits · Esc closes. Submit handler is stubbed until Phase 6."
      >
        <DemoBox label="Collapsed (default)" width={280}>
          <QuickCapture />
        </DemoBox>
        <DemoBox label="Expanded (controlled)" width={280}>
          <QuickCapture open placeholder="Capture a quick idea…" />
        </DemoBox>
      </CatalogueSection>
      <CatalogueSection
        id="search-bar"
        title="Search bar"
        description="Topbar variant (window-centered pill with ⌘K) and inline variant for page toolbars."
      >
        <DemoBox label="Topbar variant" width={520}>
          <SearchBar placeholder="Search shots, gear, cast…" />
        </DemoBox>
        <DemoBox label="Inline variant" width={300}>
          <SearchBar variant="inline" placeholder="Filter list…" showKbd={false} />
        </DemoBox>
      </CatalogueSection>
      <CatalogueSection
        id="avatar-group"
        title="Avatar group"
        description="Stacked collaborator avatars with overflow pill and add-collaborator trigger."
      >
        <WarningCard label="AvatarGroup" reason="The collaborator avatar stack is not part of this build yet." />
      </CatalogueSection>
    </>
  );
}

const SIDEBAR_ROW: CSSProperties = {
  position: "relative",
  display: "grid",
  gridTemplateColumns: "24px 1fr auto",
  alignItems: "center",
  gap: 8,
  height: 32,
  padding: "0 8px",
  borderRadius: "var(--radius-sm)",
  fontSize: 14,
  lineHeight: "20px",
};

function SidebarRow({ icon, label, state, badge }: { icon: string; label: string; state: "default" | "hover" | "active"; badge?: string }) {
  const lit = state !== "default";
  return (
    <div
      style={{ ...SIDEBAR_ROW, background: lit ? "var(--bg-hover)" : "transparent", color: lit ? "var(--text-pri)" : "var(--text-sec)" }}
    >
      {state === "active" ? (
        <span style={{ position: "absolute", left: -4, top: 6, bottom: 6, width: 2, borderRadius: 1, background: "var(--accent)" }} />
      ) : null}
      <span style={{ display: "inline-flex", justifyContent: "center" }}>
        <Icon name={icon} size="md" />
      </span>
      {label}
      {badge ? (
        <Badge size="sm" palette="danger" solid>
          {badge}
        </Badge>
      ) : null}
    </div>
  );
}

export function SidebarDemos() {
  return (
    <>
      <CatalogueSection
        id="sidebar-item"
        title="Sidebar item"
        description="Canonical sidebar nav row: default · hover · active · with badge."
      >
        <DemoBox label="States" width={260}>
          <SidebarRow icon="home" label="Home" state="default" />
          <SidebarRow icon="folder" label="All projects" state="hover" />
          <SidebarRow icon="star" label="Starred" state="active" />
          <SidebarRow icon="layers" label="Callsheets" state="default" badge="3" />
        </DemoBox>
      </CatalogueSection>
      <CatalogueSection
        id="table-cells"
        title="Table cells"
        description="Text · number · id · status · description · thumbnail · icon: canonical set reused by Shot List, Gear, Cast, Callsheets."
      >
        <DemoBox label="Row preview" width={720}>
          <div
            style={{
              display: "grid",
              gridTemplateColumns: "52px 60px 80px minmax(160px, 1fr) 100px 140px 24px",
              alignItems: "center",
              gap: 8,
              padding: "8px 10px",
              borderRadius: "var(--radius-md)",
              background: "var(--bg-surface)",
              border: "1px solid var(--border-sub)",
              fontSize: 13,
            }}
          >
            <span
              style={{
                width: 44,
                height: 28,
                display: "inline-flex",
                alignItems: "center",
                justifyContent: "center",
                background: "var(--bg-hover)",
                borderRadius: 4,
              }}
            >
              <Icon name="image" size="sm" />
            </span>
            <span style={{ fontVariantNumeric: "tabular-nums" }}>1A</span>
            <span style={{ fontSize: 12, color: "var(--text-ter)" }}>sh_1234</span>
            <span style={{ display: "-webkit-box", WebkitLineClamp: 2, WebkitBoxOrient: "vertical", overflow: "hidden" }}>
              Diner stabs coffee, tight POV rack-focus into Maya&apos;s hands.
            </span>
            <Badge size="sm" palette="success" solid>
              Shot
            </Badge>
            <span style={{ display: "inline-flex", gap: 4 }}>
              <Badge palette="scene-day">Day</Badge>
              <Badge palette="location-int">Int</Badge>
            </span>
            <Icon name="headphones" size="sm" />
          </div>
        </DemoBox>
      </CatalogueSection>
    </>
  );
}

const SIZES: readonly ModalSize[] = ["sm", "md", "lg"];

export function ModalDemos() {
  const [size, setSize] = useState<ModalSize | null>(null);
  return (
    <CatalogueSection
      id="modals"
      title="Modals"
      description="A dialog in three sizes, small 400, medium 560 (the default) and large 800, with a blurred backdrop and three ways to dismiss."
    >
      <DemoBox label="Sizes" width={260}>
        <div style={{ display: "flex", gap: 6 }}>
          {SIZES.map((option) => (
            <Button key={option} variant="secondary" size="sm" onClick={() => setSize(option)}>
              Open {option}
            </Button>
          ))}
        </div>
        <Modal open={size !== null} onOpenChange={(open) => !open && setSize(null)}>
          <Modal.Content
            size={size ?? "md"}
            title="Delete project?"
            description="This action cannot be undone. All shots, callsheets, and collaborators will be archived."
            footer={
              <>
                <Button variant="ghost" onClick={() => setSize(null)}>
                  Cancel
                </Button>
                <Button variant="destructive" onClick={() => setSize(null)}>
                  Delete project
                </Button>
              </>
            }
          >
            Typing the project name is not required in the sandbox. Destructive modals in production collect a confirmation token before
            firing the mutation.
          </Modal.Content>
        </Modal>
      </DemoBox>
    </CatalogueSection>
  );
}

export function FloatingDemos() {
  return (
    <CatalogueSection
      id="popovers-dropdowns-tooltips"
      title="Popovers · Dropdowns · Tooltips"
      description="The floating primitives in the design tokens: popovers on --bg-surface with --border, tooltips on --bg-active."
    >
      <DemoBox label="Popover">
        <Popover>
          <PopoverTrigger asChild>
            <Button variant="secondary" size="sm" leadingIcon={<Icon name="info" size="sm" />}>
              Open popover
            </Button>
          </PopoverTrigger>
          <PopoverContent>
            <div style={{ fontWeight: 600, fontSize: 13 }}>Shortcut</div>
            <div style={{ fontSize: 12 }}>
              Press <kbd>⌘K</kbd> anywhere in the app.
            </div>
          </PopoverContent>
        </Popover>
      </DemoBox>
      <DemoBox label="Dropdown (MorePopover)">
        <MorePopover
          triggerVariant="labelled"
          triggerLabel="Actions"
          items={[
            { id: "pin", label: "Add to pin", icon: <Icon name="star" size="sm" /> },
            { id: "link", label: "Copy link", icon: <Icon name="link" size="sm" /> },
            { id: "delete", label: "Delete", icon: <Icon name="trash-2" size="sm" />, destructive: true },
          ]}
        />
      </DemoBox>
      <DemoBox label="Tooltip">
        <div style={{ display: "flex", gap: 6 }}>
          <LabeledTooltip label="Refresh now">
            <Button variant="ghost" size="sm" leadingIcon={<Icon name="refresh" size="sm" />}>
              Hover me
            </Button>
          </LabeledTooltip>
          <LabeledTooltip label="Schedule a shoot day" side="top">
            <Button variant="secondary" size="sm" leadingIcon={<Icon name="calendar" size="sm" />}>
              Top side
            </Button>
          </LabeledTooltip>
        </div>
      </DemoBox>
    </CatalogueSection>
  );
}
