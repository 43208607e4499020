// A decision page for micro-interaction timings: press, hover and reveal behaviours in lettered
// variants, and the tooltip wiring of icon-only controls.
import type { CSSProperties, ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { IconSize } from "@/lib/icons/iconSizes";
import { BackLink } from "../components/BackLink";
import { DecisionSection, OptionTile } from "../components/DecisionSection";
import { labStyles } from "../components/labStyles";
import { CardRevealDemo, DestructiveHoverDemo, MenuHoverDemo, PressDemo, SidebarHoverDemo } from "../components/motionDemos";
import { MOTION_TIMINGS } from "../model/motionTokens";

const { instant, snap, soft } = MOTION_TIMINGS;

const CODE: CSSProperties = {
  fontSize: 12,
  fontFamily: "ui-monospace, monospace",
  background: "var(--bg-elevated)",
  borderRadius: 4,
  padding: "0 4px",
};

function Code({ children }: { children: ReactNode }) {
  return <code style={CODE}>{children}</code>;
}

function IconButtonDemo({
  label,
  icon,
  side,
  box,
  size,
}: {
  label: string;
  icon: string;
  side: "right" | "bottom";
  box: number;
  size: IconSize;
}) {
  return (
    <LabeledTooltip label={label} side={side}>
      <button
        type="button"
        aria-label={label}
        className="hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]"
        style={{
          width: box,
          height: box,
          display: "inline-flex",
          alignItems: "center",
          justifyContent: "center",
          borderRadius: 8,
          color: "var(--text-sec)",
          transition: `background ${instant}, color ${instant}`,
        }}
      >
        <Icon name={icon} size={size} />
      </button>
    </LabeledTooltip>
  );
}

function TooltipGroup({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div
      style={{
        background: "var(--bg-shell-chrome)",
        borderRadius: "var(--radius-md)",
        padding: 12,
        display: "flex",
        flexDirection: "column",
        gap: 8,
      }}
    >
      <span style={{ fontSize: 11, color: "var(--text-ter)" }}>{title}</span>
      <div style={{ display: "flex", gap: 6 }}>{children}</div>
    </div>
  );
}

export default function LabAnimations() {
  return (
    <div style={labStyles.page}>
      <header style={labStyles.header}>
        <BackLink />
        <div>
          <h1 style={labStyles.title}>Animations</h1>
          <p style={labStyles.subtitle}>
            Pick a variant per section, then tell me which letter wins. Tokens shown under each option (duration / easing).
          </p>
        </div>
      </header>
      <main style={labStyles.main}>
        <DecisionSection
          title="1. Button press timing"
          decision="A / B / C"
          description="Hover, then press and hold a button. Watch the bg darken and the slight scale-down on press. Same scale (0.97), same colours. Only the transition duration changes."
        >
          <OptionTile letter="A" label="Instant (current)" detail={`transition: bg + transform ${instant}`}>
            <PressDemo timing="instant" />
          </OptionTile>
          <OptionTile letter="B" label="Snap" detail={`transition: bg + transform ${snap}`}>
            <PressDemo timing="snap" />
          </OptionTile>
          <OptionTile letter="C" label="Soft" detail={`transition: bg + transform ${soft}`}>
            <PressDemo timing="soft" />
          </OptionTile>
        </DecisionSection>
        <DecisionSection
          title="2. Menu item hover"
          decision="A / B / C"
          description="The rows of the user dropdown (Profile, Personalisation, Settings). Hover each option: does it feel tactile, like a button that wants to be clicked?"
        >
          <OptionTile letter="A" label="Bg only (current)" detail="bg shift only; text colour static">
            <MenuHoverDemo variant="A" />
          </OptionTile>
          <OptionTile letter="B" label="Bg + text contrast" detail="bg + text shifts to --text-pri on hover">
            <MenuHoverDemo variant="B" />
          </OptionTile>
          <OptionTile letter="C" label="Bg + text + 1px nudge" detail="bg + text + 2px translateX on hover">
            <MenuHoverDemo variant="C" />
          </OptionTile>
        </DecisionSection>
        <DecisionSection
          title="3. Destructive menu item hover (Log out, Archive, Delete)"
          decision="A / B / C"
          description="Destructive rows are red at rest and under the pointer alike today. Proposal: a muted red at rest and full red under the pointer, so the user feels the moment before a dangerous action."
        >
          <OptionTile letter="A" label="Always red (current)" detail="text red always; bg shift on hover">
            <DestructiveHoverDemo variant="A" />
          </OptionTile>
          <OptionTile letter="B" label="Muted → full red" detail="text 70% red idle → 100% red + red bg wash on hover">
            <DestructiveHoverDemo variant="B" />
          </OptionTile>
          <OptionTile letter="C" label="B + first-hover pulse" detail="B + 1px scale-up nudge on first hover frame">
            <DestructiveHoverDemo variant="C" />
          </OptionTile>
        </DecisionSection>
        <DecisionSection
          title="4. Sidebar item hover"
          decision="A / B / C"
          description="The kind of row that lives in the expanded sidebar (Project Overview, Script, Documents). Hover each row."
        >
          <OptionTile letter="A" label="Bg + colour (current)" detail="bg + text colour on hover">
            <SidebarHoverDemo variant="A" />
          </OptionTile>
          <OptionTile letter="B" label="+ icon grows 1.08" detail="bg + colour + icon scale-up on hover">
            <SidebarHoverDemo variant="B" />
          </OptionTile>
          <OptionTile letter="C" label="+ row nudges right" detail="bg + colour + 2px translateX on the row">
            <SidebarHoverDemo variant="C" />
          </OptionTile>
        </DecisionSection>
        <DecisionSection
          title="5. Card 3-dots reveal: before / after"
          description={
            <>
              <strong>Left:</strong> current behaviour: hover the card, click the dots, the popover opens, your mouse leaves the card, dots
              disappear, you&apos;re left with an orphan popover. <strong>Right:</strong> proposed fix: dots stay visible while the menu is
              open because the trigger reads the menu&apos;s open state, not just CSS <Code>group-hover</Code>.
            </>
          }
        >
          <OptionTile letter="A" label="Current (broken)" detail="opacity-0 group-hover:opacity-100 only">
            <CardRevealDemo keepWhileOpen={false} />
          </OptionTile>
          <OptionTile
            letter="B"
            label="Proposed fix"
            detail="opacity-0 group-hover:opacity-100 data-[active]:opacity-100; active = menuOpen"
          >
            <CardRevealDemo keepWhileOpen />
          </OptionTile>
          <OptionTile letter="C" label="(reserved)" detail="—">
            <span style={{ fontSize: 12, color: "var(--text-sec)", textAlign: "center" }}>
              No third option needed; the proposed fix is a strict improvement. This is a bugfix, not a design choice.
            </span>
          </OptionTile>
        </DecisionSection>
        <DecisionSection
          title="6. Tooltips on icon-only controls"
          description={
            <>
              Hover any icon below. Today these have native browser <Code>title=</Code> tooltips (slow, ugly). After the polish pass, every
              icon-only control wraps a <Code>LabeledTooltip</Code> at <Code>delayDuration=350ms</Code> with our chrome tokens. This block
              is what it&apos;ll feel like once the wiring lands across the sidebar (collapsed), the topbar, and the ControlsBar.
            </>
          }
        >
          <div
            style={{
              gridColumn: "1 / -1",
              padding: 16,
              background: "var(--bg-page)",
              borderRadius: "var(--radius-md)",
              border: "1px solid var(--border-sub)",
              display: "flex",
              gap: 16,
              flexWrap: "wrap",
            }}
          >
            <TooltipGroup title="Collapsed sidebar, hover any icon">
              <IconButtonDemo label="Project Overview" icon="layout-dashboard" side="right" box={32} size="lg" />
              <IconButtonDemo label="Documents" icon="folder-open" side="right" box={32} size="lg" />
              <IconButtonDemo label="Schedule" icon="rows-3" side="right" box={32} size="lg" />
              <IconButtonDemo label="Notifications" icon="inbox" side="right" box={32} size="lg" />
            </TooltipGroup>
            <TooltipGroup title="Topbar icons">
              <IconButtonDemo label="Collapse sidebar" icon="sidebarToggle" side="bottom" box={28} size="md" />
              <IconButtonDemo label="Share project" icon="share" side="bottom" box={28} size="md" />
              <IconButtonDemo label="Project search" icon="search" side="bottom" box={28} size="md" />
              <IconButtonDemo label="Notifications" icon="inbox" side="bottom" box={28} size="md" />
            </TooltipGroup>
          </div>
        </DecisionSection>
        <section style={labStyles.card}>
          <h2 style={labStyles.sectionTitle}>What I need from you</h2>
          <p style={{ fontSize: 13, color: "var(--text-sec)" }}>
            Just message me the four letters, e.g. <Code>1B 2B 3B 4A</Code>. Section 5 is a bugfix (no vote) and Section 6 is wiring (no
            vote). I&apos;ll then:
          </p>
          <ol style={{ fontSize: 13, color: "var(--text-sec)", lineHeight: 1.6, paddingLeft: "var(--space-5)" }}>
            <li>
              Land <Code>lib/motion</Code> with the three timing tokens.
            </li>
            <li>Migrate Button, DropdownMenuItem, SidebarItem and IconButton onto those tokens.</li>
            <li>
              Add a <Code>HoverRevealSlot</Code> primitive and use it on ProjectCard and DocumentCard.
            </li>
            <li>
              Wire <Code>LabeledTooltip</Code> to every icon-only control in Sidebar, Topbar and ControlsBar, and remove the native title
              fallbacks where the tooltip replaces them.
            </li>
            <li>Add a single focus-visible layer to the main stylesheet so keyboard users see one consistent ring across the app.</li>
          </ol>
        </section>
      </main>
    </div>
  );
}
