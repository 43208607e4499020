// What the list shows before a project has any call sheet.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

export function CallsheetsEmptyState({ onCreate }: { onCreate: (() => void) | null }) {
  return (
    <div className="flex flex-col items-center gap-2 py-16 text-center text-muted-foreground">
      <Icon name="file-text" size="xl" className="opacity-40" />
      <p>No callsheets yet</p>
      {onCreate && (
        <Button variant="secondary" onClick={onCreate}>
          Create your first callsheet
        </Button>
      )}
    </div>
  );
}
