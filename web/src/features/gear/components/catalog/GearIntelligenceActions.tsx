// "Gear Intelligence" in the gear insights: seeding the catalogue (for those who may) and matching
// every unlinked item.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

export function GearIntelligenceActions({
  unlinkedCount,
  onSeedImport,
  onBatchMatch,
}: {
  unlinkedCount: number;
  /** Absent for people who may not write into the shared catalogue. */
  onSeedImport?: () => void;
  onBatchMatch: () => void;
}) {
  return (
    <div className="flex flex-col items-stretch gap-2">
      {onSeedImport && (
        <Button variant="secondary" size="sm" leadingIcon={<Icon name="database" size="sm" />} onClick={onSeedImport}>
          Import catalog seed data
        </Button>
      )}
      {unlinkedCount > 0 && (
        <Button variant="secondary" size="sm" leadingIcon={<Icon name="link" size="sm" />} onClick={onBatchMatch}>
          {`Batch match ${unlinkedCount} unlinked items`}
        </Button>
      )}
    </div>
  );
}
