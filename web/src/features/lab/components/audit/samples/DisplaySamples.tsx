// The audit samples of cards, tabs, chips and badges, and status indicators.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Card } from "@/components/primitives/Card";
import { Chip } from "@/components/primitives/Chip/Chip";
import { StatusRing } from "@/components/primitives/StatusRing/StatusRing";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { TogglDot, type TogglDotPalette } from "@/components/primitives/TogglDot/TogglDot";
import type { Tone } from "@/components/primitives/tonePalette";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { SampleRow } from "../SectionFrame";

const THUMB_TEXT = { fontSize: 12, color: "var(--text-ter)" };

export function CardSamples() {
  return (
    <div style={{ display: "grid", gridTemplateColumns: "repeat(3, minmax(0, 320px))", gap: 16 }}>
      <Card>
        <Card.Thumb>
          <span style={THUMB_TEXT}>16:9 thumbnail slot</span>
        </Card.Thumb>
        <Card.Header>
          <Card.Title>Project Overview</Card.Title>
          <Card.Description>Default card with all slots</Card.Description>
        </Card.Header>
        <Card.Body>Dashboard summary with recent activity and production status.</Card.Body>
        <Card.Footer>
          <Card.Meta>3 collaborators</Card.Meta>
          <Card.Actions>
            <Button variant="secondary" size="sm">
              Open
            </Button>
            <Button variant="ghost" size="sm">
              ···
            </Button>
          </Card.Actions>
        </Card.Footer>
      </Card>
      <Card selected>
        <Card.Thumb>
          <span style={THUMB_TEXT}>Selected thumbnail</span>
        </Card.Thumb>
        <Card.Header>
          <Card.Title>Selected State</Card.Title>
          <Card.Description>Shows accent ring</Card.Description>
        </Card.Header>
        <Card.Body>Selection uses an outer box-shadow ring without shifting card dimensions.</Card.Body>
        <Card.Footer>
          <Card.Meta>2 selected</Card.Meta>
          <Card.Actions>
            <Button variant="ghost" size="sm">
              Review
            </Button>
          </Card.Actions>
        </Card.Footer>
      </Card>
      <Card density="compact">
        <Card.Thumb ratio="4/3">
          <span style={THUMB_TEXT}>4:3 compact thumb</span>
        </Card.Thumb>
        <Card.Header>
          <Card.Title>Compact Density</Card.Title>
          <Card.Description>Reduced padding and gap</Card.Description>
        </Card.Header>
        <Card.Body style={{ fontSize: 12 }}>Compact body slot.</Card.Body>
        <Card.Footer>
          <Card.Meta>Updated now</Card.Meta>
          <Card.Actions>
            <Button variant="secondary" size="sm">
              Open
            </Button>
          </Card.Actions>
        </Card.Footer>
      </Card>
    </div>
  );
}

export function TabsSamples() {
  const [view, setView] = useState("table");
  return (
    <>
      <SampleRow label="Underline variant" vertical>
        <Tabs variant="underline" defaultValue="overview">
          <TabsList>
            <TabsTrigger value="overview">Overview</TabsTrigger>
            <TabsTrigger value="shots">Shots</TabsTrigger>
            <TabsTrigger value="gear">Gear</TabsTrigger>
            <TabsTrigger value="disabled" disabled>
              Disabled
            </TabsTrigger>
          </TabsList>
          <TabsContent value="overview">Overview content</TabsContent>
          <TabsContent value="shots">Shots content</TabsContent>
          <TabsContent value="gear">Gear content</TabsContent>
        </Tabs>
      </SampleRow>
      <SampleRow label="Segmented variant" vertical>
        <Tabs variant="segmented" defaultValue="table">
          <TabsList>
            <TabsTrigger value="table">Table</TabsTrigger>
            <TabsTrigger value="board">Board</TabsTrigger>
            <TabsTrigger value="cards">Cards</TabsTrigger>
          </TabsList>
          <TabsContent value="table">Table view</TabsContent>
          <TabsContent value="board">Board view</TabsContent>
          <TabsContent value="cards">Cards view</TabsContent>
        </Tabs>
      </SampleRow>
      <SampleRow label="components/primitives/ViewSwitcher">
        <ViewSwitcher
          aria-label="View"
          value={view}
          onValueChange={setView}
          items={[
            { value: "table", label: "Table", icon: "table-2" },
            { value: "board", label: "Board", icon: "layout-grid" },
            { value: "rows", label: "Rows", icon: "rows-3" },
            { value: "grid", label: "Grid", icon: "grid-3x3" },
          ]}
        />
      </SampleRow>
    </>
  );
}

const PALETTES: readonly Tone[] = [
  "neutral",
  "accent",
  "success",
  "warning",
  "danger",
  "info",
  "scene-day",
  "scene-dusk",
  "scene-night",
  "scene-dawn",
  "location-int",
  "location-ext",
];

export function ChipSamples() {
  return (
    <>
      <SampleRow label="Badge: subtle">
        {PALETTES.map((palette) => (
          <Badge key={palette} palette={palette}>
            {palette}
          </Badge>
        ))}
      </SampleRow>
      <SampleRow label="Badge: solid">
        {PALETTES.map((palette) => (
          <Badge key={palette} palette={palette} solid>
            {palette}
          </Badge>
        ))}
      </SampleRow>
      <SampleRow label="Badge: with dot">
        {PALETTES.slice(0, 5).map((palette) => (
          <Badge key={palette} palette={palette} dot>
            {palette}
          </Badge>
        ))}
      </SampleRow>
      <SampleRow label="Chip">
        {PALETTES.map((palette) => (
          <Chip key={palette} palette={palette}>
            {palette}
          </Chip>
        ))}
      </SampleRow>
      <SampleRow label="Chip variants">
        <Chip size="sm" tone="accent" dot>
          sm with dot
        </Chip>
        <Chip size="md" tone="success" dot>
          md with dot
        </Chip>
        <Chip tone="warning" onClose={() => {}}>
          closeable
        </Chip>
        <Chip tone="neutral" disabled>
          disabled
        </Chip>
        <Chip tone="accent" icon={<Icon name="star" size="xs" />}>
          with icon
        </Chip>
      </SampleRow>
    </>
  );
}

const RING_STATES = ["none", "in-progress", "completed"] as const;
const DOT_PALETTES: readonly TogglDotPalette[] = ["teal", "amber", "olive", "red", "blue"];

export function StatusSamples() {
  const [ring, setRing] = useState(0);
  const [dot, setDot] = useState(false);
  const state = RING_STATES[ring]!;
  return (
    <>
      <SampleRow label="StatusRing: all states × sizes">
        {RING_STATES.map((status) => (
          <span key={status} style={{ display: "inline-flex", alignItems: "center", gap: 6, marginRight: 16, fontSize: 12 }}>
            {[16, 20, 24].map((size) => (
              <StatusRing key={size} status={status} size={size} />
            ))}
            {status}
          </span>
        ))}
      </SampleRow>
      <SampleRow label="StatusRing: interactive click-to-cycle">
        <StatusRing status={state} size={24} onClick={() => setRing((ring + 1) % 3)} ariaLabel={`Cycle status, current value ${state}`} />
        <span style={{ fontSize: 12 }}>{state}</span>
      </SampleRow>
      <SampleRow label="TogglDot: off/on × sizes × palettes">
        {DOT_PALETTES.map((palette) => (
          <span key={palette} style={{ display: "inline-flex", alignItems: "center", gap: 6, marginRight: 16, fontSize: 12 }}>
            <TogglDot on={false} size={12} palette={palette} />
            <TogglDot on={false} size={16} palette={palette} />
            <TogglDot on size={12} palette={palette} />
            <TogglDot on size={16} palette={palette} />
            {palette}
          </span>
        ))}
      </SampleRow>
      <SampleRow label="TogglDot: interactive toggle">
        <TogglDot
          on={dot}
          size={16}
          palette="teal"
          onClick={() => setDot(!dot)}
          ariaLabel={`Toggle dot, currently ${dot ? "on" : "off"}`}
        />
        <span style={{ fontSize: 12 }}>{dot ? "on" : "off"}</span>
      </SampleRow>
    </>
  );
}
