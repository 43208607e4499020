// The population and range switches the Overview and Analytics pages share.
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";

export type RangeDays = 7 | 30 | 90;

export function PopulationSwitch({ includeTest, onChange }: { includeTest: boolean; onChange: (value: boolean) => void }) {
  return (
    <ViewSwitcher
      aria-label="Which population the numbers describe"
      items={[
        { value: "real", label: "Real users" },
        { value: "test", label: "Everyone" },
      ]}
      value={includeTest ? "test" : "real"}
      onValueChange={(value) => onChange(value === "test")}
    />
  );
}

export function RangeSwitch({ days, onChange }: { days: RangeDays; onChange: (days: RangeDays) => void }) {
  return (
    <ViewSwitcher
      aria-label="Date range"
      items={[
        { value: "7", label: "7d" },
        { value: "30", label: "30d" },
        { value: "90", label: "90d" },
      ]}
      value={String(days)}
      onValueChange={(value) => onChange(Number(value) as RangeDays)}
    />
  );
}

export function PopulationNote({ includeTest }: { includeTest: boolean }) {
  return includeTest ? <span style={{ color: "var(--text-warning)" }}>Counting everyone</span> : <span>Excluded accounts left out</span>;
}
