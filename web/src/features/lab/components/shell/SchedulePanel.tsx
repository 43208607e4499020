// The shell demo's schedule page: shoot days, scene blocks and a roster drawer.
import { Icon } from "@/components/icons/Icon";
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Button } from "@/components/primitives/Button";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { SCHEDULE_VIEWS } from "../../model/shellDemo";
import { activeCard, MICRO, ROLE } from "./panelLook";
import { usePanelRegistration } from "./usePanelRegistration";
import { ViewModeMenu } from "./ViewModeMenu";

const DAYS = [
  { day: "Day 1", location: "Pier 9 Warehouse", shots: 14, active: true },
  { day: "Day 2", location: "Helix Rooftop", shots: 9, active: false },
  { day: "Day 3", location: "Blue Owl Diner", shots: 6, active: false },
];

const BLOCKS = [
  { scene: "Scene 2", place: "Helix Rooftop: EXT", duration: "2:30", active: true },
  { scene: "Scene 1", place: "Pier 9 Warehouse: INT", duration: "4:10", active: false },
];

const ROSTER: ReadonlyArray<readonly [tab: string, rows: ReadonlyArray<readonly [string, string, string]>]> = [
  [
    "Cast",
    [
      ["cast-vega", "Vega Marsh", "Lead: Captain Reyes"],
      ["cast-orrin", "Orrin Vale", "Antagonist: The Broker"],
      ["cast-lin", "Lin Okonkwo", "Supporting: Engineer"],
      ["cast-pell", "Pell Saito", "Day player: Dispatcher"],
    ],
  ],
  [
    "Crew",
    [
      ["crew-dox", "Dox Almeida", "Director of Photography"],
      ["crew-rhe", "Rhea Calder", "1st AD"],
      ["crew-juno", "Juno Park", "Gaffer"],
      ["crew-mads", "Mads Ferreira", "Sound Mixer"],
      ["crew-tam", "Tam Vos", "Script Supervisor"],
    ],
  ],
  [
    "Locations",
    [
      ["loc-pier", "Pier 9 Warehouse", "Interior: Dock District"],
      ["loc-roof", "Helix Rooftop", "Exterior: Night"],
      ["loc-diner", "Blue Owl Diner", "Interior: Practical"],
    ],
  ],
];

function Roster() {
  return (
    <Tabs variant="underline" defaultValue="Cast">
      <TabsList>
        {ROSTER.map(([tab]) => (
          <TabsTrigger key={tab} value={tab}>
            {tab}
          </TabsTrigger>
        ))}
      </TabsList>
      {ROSTER.map(([tab, rows]) => (
        <TabsContent key={tab} value={tab}>
          {rows.map(([id, name, detail]) => (
            <div key={id} style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 0" }}>
              <Avatar id={id} name={name} size={28} />
              <div>
                <div style={{ fontWeight: 500, fontSize: 13 }}>{name}</div>
                <div style={{ fontSize: "var(--text-caption)", color: ROLE.muted }}>{detail}</div>
              </div>
            </div>
          ))}
        </TabsContent>
      ))}
    </Tabs>
  );
}

export function SchedulePanel() {
  usePanelRegistration({
    controls: <ViewModeMenu label="Schedule view mode" items={SCHEDULE_VIEWS} initial="calendar" />,
    primaryAction: (
      <Button variant="primary" size="md" leadingIcon={<Icon name="plus" size="sm" />}>
        Add shoot day
      </Button>
    ),
    drawers: { right: { id: "roster", content: <Roster />, toggleLabel: "Roster", defaultOpen: true } },
  });
  return (
    <div style={{ display: "flex", gap: "var(--space-6)" }}>
      <div style={{ width: 248, flexShrink: 0, display: "flex", flexDirection: "column", gap: "var(--space-2)" }}>
        <div style={MICRO}>
          Shoot days <span style={{ color: ROLE.faint }}>5</span>
        </div>
        {DAYS.map((day) => (
          <div key={day.day} style={activeCard(day.active)}>
            <div style={{ fontWeight: 600, color: day.active ? ROLE.accent : ROLE.ink }}>{day.day}</div>
            <div className="truncate" style={{ fontSize: "var(--text-caption)", color: ROLE.muted }}>
              {day.location}
            </div>
            <div style={{ fontSize: "var(--text-micro)", color: ROLE.faint }}>{day.shots} shots</div>
          </div>
        ))}
      </div>
      <div style={{ flex: 1, display: "flex", flexDirection: "column", gap: "var(--space-3)" }}>
        <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
          <span style={{ fontSize: "var(--text-body-lg)", fontWeight: 600, flex: 1 }}>Scene blocks</span>
          <Button variant="secondary" size="sm" leadingIcon={<Icon name="plus" size="sm" />}>
            Block
          </Button>
          <Button variant="secondary" size="sm" leadingIcon={<Icon name="zap" size="sm" />}>
            Quick blocks
          </Button>
        </div>
        {BLOCKS.map((block) => (
          <div key={block.scene} style={{ ...activeCard(block.active), display: "flex", gap: 12 }}>
            <span style={{ fontWeight: 600, color: block.active ? ROLE.accent : ROLE.ink }}>{block.scene}</span>
            <span style={{ flex: 1, color: ROLE.slate }}>{block.place}</span>
            <span style={{ fontVariantNumeric: "tabular-nums" }}>{block.duration}</span>
          </div>
        ))}
      </div>
    </div>
  );
}
