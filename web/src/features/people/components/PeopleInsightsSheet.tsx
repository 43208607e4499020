// "People Insights": a right-hand sheet of counts per kind and availability per shoot day.
import { Drawer } from "@/components/primitives/Drawer";
import { cn } from "@/lib/util/cn";
import { availabilityTileLabel, type InsightSection } from "../model/insights";

const TONE: Record<"green" | "red" | "amber" | "grey", string> = {
  green: "bg-[var(--success)] text-white",
  red: "bg-[var(--danger)] text-white",
  amber: "bg-[var(--warning)] text-white",
  grey: "bg-[var(--bg-hover)] text-[var(--text-sec)]",
};

export function PeopleInsightsSheet({
  open,
  onOpenChange,
  sections,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  sections: InsightSection[];
}) {
  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content placement="right" aria-describedby={undefined}>
        <Drawer.Title className="px-4 pt-4 text-base font-semibold">People Insights</Drawer.Title>
        <div className="flex flex-col gap-5 overflow-y-auto p-4">
          {sections.map((section) => (
            <section key={section.title} aria-label={section.title} className="flex flex-col gap-2">
              <h3 className="text-sm font-medium">{section.title}</h3>
              <div className="grid grid-cols-2 gap-2">
                {section.tiles.map((tile) => (
                  <div key={tile.label} className="rounded-md border border-[var(--border-sub)] p-2">
                    <div className="text-xs text-[var(--text-sec)]">{tile.label}</div>
                    <div className={cn("text-lg font-semibold", tile.warn && "text-[var(--warning)]")}>{tile.value}</div>
                  </div>
                ))}
              </div>
              {section.days ? (
                <div className="flex flex-col gap-1">
                  <div className="text-xs text-[var(--text-sec)]">{availabilityTileLabel(section.title === "Cast" ? "cast" : "crew")}</div>
                  {section.days.length === 0 ? (
                    <div className="text-xs text-[var(--text-ter)]">No shoot days</div>
                  ) : (
                    <div className="flex flex-wrap gap-1">
                      {section.days.map((day) => (
                        <span
                          key={day.dayId}
                          title={`${day.label}: ${day.available}`}
                          className={cn("rounded px-2 py-0.5 text-xs", TONE[day.tone])}
                        >
                          {day.label} {day.available}
                        </span>
                      ))}
                    </div>
                  )}
                </div>
              ) : null}
            </section>
          ))}
        </div>
      </Drawer.Content>
    </Drawer>
  );
}
