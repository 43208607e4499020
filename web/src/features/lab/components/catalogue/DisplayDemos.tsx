// The catalogue's chips and badges, cards, view switchers, action groups and the more popover.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Badge } from "@/components/primitives/Badge/Badge";
import { ActionGroup, Button } from "@/components/primitives/Button";
import { Card } from "@/components/primitives/Card";
import { Chip } from "@/components/primitives/Chip/Chip";
import { MorePopover, type MorePopoverItem } from "@/components/primitives/MorePopover";
import type { Tone } from "@/components/primitives/tonePalette";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { CATALOGUE_MEMBERS } from "../../model/catalogueSamples";
import { CatalogueSection, DemoBox } from "./CatalogueFrame";

const TONES: readonly Tone[] = ["neutral", "accent", "success", "warning", "danger", "info"];
const noop = () => {};

function MemberStack({ count, from = 0 }: { count: number; from?: number }) {
  return (
    <span style={{ display: "inline-flex" }}>
      {CATALOGUE_MEMBERS.slice(from, from + count).map((member, index) => (
        <Avatar
          key={member.id}
          id={member.id}
          name={member.name}
          size={24}
          style={{ marginLeft: index ? -6 : 0, border: "2px solid var(--bg-surface)" }}
        />
      ))}
    </span>
  );
}

export function ChipDemos() {
  return (
    <CatalogueSection
      id="chips"
      title="Chips & Badges"
      description="Chips (sm/md) with optional dot and close. Badges (sm/md) in line or solid styles."
    >
      <DemoBox label="Chips" width={320}>
        <div style={{ display: "flex", flexWrap: "wrap", gap: 6 }}>
          {TONES.map((tone) => (
            <Chip key={tone} size="sm" tone={tone} dot>
              {tone}
            </Chip>
          ))}
          {TONES.map((tone) => (
            <Chip key={`md-${tone}`} size="md" tone={tone} icon={<Icon name="sparkles" size="xs" />}>
              {tone}
            </Chip>
          ))}
          <Chip tone="accent" onClose={noop}>
            Removable
          </Chip>
          <Chip tone="neutral" onClick={noop}>
            Clickable
          </Chip>
          <Chip tone="danger" disabled>
            Disabled
          </Chip>
        </div>
      </DemoBox>
      <DemoBox label="Badges" width={320}>
        {TONES.map((tone) => (
          <div key={tone} style={{ display: "flex", gap: 6 }}>
            <Badge size="sm" palette={tone}>
              12
            </Badge>
            <Badge size="md" palette={tone} dot>
              {tone}
            </Badge>
            <Badge size="md" palette={tone} solid>
              Solid
            </Badge>
          </div>
        ))}
      </DemoBox>
    </CatalogueSection>
  );
}

const THUMB = { fontSize: 12, color: "var(--text-ter)", display: "inline-flex", alignItems: "center", gap: 6 } as const;

export function CardDemos() {
  return (
    <CatalogueSection
      id="cards"
      title="Cards"
      description="Slot-based primitive mocked up for the five planned Phase 4+ uses: shot list, project tile, document preview, gear board, cast/crew."
    >
      <DemoBox label="Shot list (ShotCard)" width={260}>
        <Card as="button" onClick={noop} style={{ width: 230 }}>
          <Card.Thumb>
            <span style={THUMB}>
              <Icon name="clapperboard" size="sm" /> 1A · wide
            </span>
          </Card.Thumb>
          <Card.Header>
            <Card.Title>1A</Card.Title>
            <Card.Meta>Diner stabs morning coffee, tight POV.</Card.Meta>
          </Card.Header>
          <Card.Body>
            <Badge palette="success" solid>
              Done
            </Badge>
          </Card.Body>
          <Card.Footer>
            <Card.Actions>
              <Chip size="sm" tone="info" dot>
                Scene 4
              </Chip>
              <Chip size="sm" palette="location-int" icon={<Icon name="map-pin" size="xs" />}>
                Diner
              </Chip>
            </Card.Actions>
          </Card.Footer>
        </Card>
      </DemoBox>
      <DemoBox label="Project tile (Dashboard)" width={260}>
        <Card as="button" onClick={noop} style={{ width: 230 }}>
          <Card.Thumb ratio="2/3">
            <span style={THUMB}>
              <Icon name="image" size="sm" /> Poster
            </span>
          </Card.Thumb>
          <Card.Header>
            <Card.Title>Late Bloomers</Card.Title>
            <Card.Meta>Edited 2 hours ago</Card.Meta>
          </Card.Header>
          <Card.Footer>
            <MemberStack count={4} />
            <span style={{ color: "var(--warning)", display: "inline-flex" }}>
              <Icon name="star" size="sm" />
            </span>
            <Badge palette="neutral">Prep</Badge>
          </Card.Footer>
        </Card>
      </DemoBox>
      <DemoBox label="Document preview" width={260}>
        <Card as="button" density="compact" onClick={noop} style={{ width: 230 }}>
          <Card.Thumb ratio="4/3" background="var(--bg-surface)">
            <Icon name="file-text" size="xl" />
          </Card.Thumb>
          <Card.Header>
            <Card.Title>Script v3 notes</Card.Title>
            <Card.Meta>
              <Icon name="clock" size="xs" /> 8 min ago
            </Card.Meta>
          </Card.Header>
          <Card.Footer>
            <MemberStack count={2} from={1} />
            <Badge palette="info">Beats</Badge>
          </Card.Footer>
        </Card>
      </DemoBox>
      <DemoBox label="Gear board card" width={260}>
        <Card selected style={{ width: 230 }}>
          <Card.Thumb ratio="4/3">
            <span style={THUMB}>
              <Icon name="camera" size="sm" /> Sony FX3
            </span>
          </Card.Thumb>
          <Card.Header>
            <Card.Title>Sony FX3 · Body #2</Card.Title>
            <Card.Meta>Serial 92-A41</Card.Meta>
          </Card.Header>
          <Card.Body>
            <Badge palette="accent">Camera</Badge>
          </Card.Body>
          <Card.Footer>
            <Card.Actions>
              <Chip size="sm" tone="success" dot>
                Checked out
              </Chip>
              <Chip size="sm" tone="neutral">
                Pkg A
              </Chip>
            </Card.Actions>
          </Card.Footer>
        </Card>
      </DemoBox>
      <DemoBox label="Cast / crew card" width={260}>
        <Card as="button" density="compact" onClick={noop} style={{ width: 230 }}>
          <Card.Header>
            <Avatar id={CATALOGUE_MEMBERS[1]!.id} name={CATALOGUE_MEMBERS[1]!.name} size={40} />
            <Card.Title>Ada Yin</Card.Title>
            <Card.Meta>1st AD</Card.Meta>
          </Card.Header>
          <Card.Footer>
            <Card.Actions>
              {[
                ["Email", "mail"],
                ["Call", "phone"],
              ].map(([label, icon]) => (
                <LabeledTooltip key={label} label={label!}>
                  <Button variant="ghost" size="sm" leadingIcon={<Icon name={icon!} size="sm" />}>
                    {label}
                  </Button>
                </LabeledTooltip>
              ))}
            </Card.Actions>
          </Card.Footer>
        </Card>
      </DemoBox>
    </CatalogueSection>
  );
}

export function SwitcherDemos() {
  const [view, setView] = useState("table");
  return (
    <>
      <CatalogueSection
        id="view-switcher"
        title="View switcher"
        description="Segmented control with sliding indicator. Easing cubic-bezier(0.32, 0.72, 0, 1), 200ms."
      >
        <DemoBox label="Labeled" width={280}>
          <ViewSwitcher
            aria-label="Layout"
            value={view}
            onValueChange={setView}
            items={[
              { value: "table", label: "Table", icon: "table-2" },
              { value: "list", label: "List", icon: "list" },
              { value: "grid", label: "Grid", icon: "grid-3x3" },
            ]}
          />
        </DemoBox>
        <DemoBox label="Compact (icon-only)">
          <ViewSwitcher
            compact
            aria-label="Layout (compact)"
            value={view}
            onValueChange={setView}
            items={[
              { value: "table", label: "Table", icon: "table-2" },
              { value: "list", label: "List", icon: "rows-3" },
              { value: "grid", label: "Grid", icon: "grid-3x3" },
            ]}
          />
        </DemoBox>
      </CatalogueSection>
      <CatalogueSection
        id="action-group"
        title="Action group"
        description="Ghost icon buttons inside the same 32h pill as ViewSwitcher. Optional 1px dividers between sub-groups."
      >
        <DemoBox label="Filter · Sort · Refresh" width={240}>
          <ActionGroup aria-label="List actions">
            <ActionGroup.Button icon={<Icon name="filter" size="sm" />} label="Filter" />
            <ActionGroup.Button icon={<Icon name="arrow-up-down" size="sm" />} label="Sort" />
            <ActionGroup.Divider />
            <ActionGroup.Button icon={<Icon name="refresh" size="sm" />} label="Refresh" />
          </ActionGroup>
        </DemoBox>
        <DemoBox label="With pressed state">
          <ActionGroup aria-label="Toggles">
            <ActionGroup.Button icon={<Icon name="filter" size="sm" />} label="Filter" pressed />
            <ActionGroup.Button icon={<Icon name="arrow-up-down" size="sm" />} label="Sort" />
            <ActionGroup.Button icon={<Icon name="star" size="sm" />} label="Starred only" />
          </ActionGroup>
        </DemoBox>
      </CatalogueSection>
    </>
  );
}

const MORE_ITEMS: readonly MorePopoverItem[] = [
  { id: "export", label: "Export", icon: <Icon name="download" size="sm" />, shortcut: "⌘E" },
  { id: "share", label: "Share link", icon: <Icon name="share-2" size="sm" /> },
  { id: "duplicate", label: "Duplicate", icon: <Icon name="copy" size="sm" /> },
  { id: "archive", label: "Archive", icon: <Icon name="archive" size="sm" /> },
  { id: "delete", label: "Delete", icon: <Icon name="trash-2" size="sm" />, destructive: true },
];

export function MoreDemos() {
  return (
    <CatalogueSection
      id="more-popover"
      title="More popover"
      description="A popover opened by a ghost kebab button or a labelled secondary button; destructive items sit below a 1px divider."
    >
      <DemoBox label="Kebab trigger" width={200}>
        <MorePopover items={MORE_ITEMS} />
      </DemoBox>
      <DemoBox label='"More"' width={200}>
        <MorePopover items={MORE_ITEMS} triggerVariant="labelled" triggerLabel="More" />
      </DemoBox>
    </CatalogueSection>
  );
}
