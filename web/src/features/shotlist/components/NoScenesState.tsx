// The shot list of a project without scenes. Editors add one by hand or, when the project has a
// screenplay, take its scenes from it, so a scene written on the script page is never typed again.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

export interface FromScript {
  generating: boolean;
  onGenerate: () => void;
}

export interface NoScenesStateProps {
  canEdit: boolean;
  onAddScene: () => void;
  /** Offered while the project's script has text. */
  fromScript: FromScript | null;
}

export function NoScenesState({ canEdit, onAddScene, fromScript }: NoScenesStateProps) {
  return (
    <div className="mx-auto mt-16 max-w-md text-center">
      <p className="font-medium">No scenes yet</p>
      <p className="mt-1 text-sm text-muted-foreground">
        {canEdit
          ? "Add a scene manually or import a script to get started"
          : "Nothing here yet. An editor can add scenes or import a script."}
      </p>
      {canEdit ? (
        <div className="mt-4 flex justify-center gap-2">
          {fromScript ? (
            <Button onClick={fromScript.onGenerate} disabled={fromScript.generating}>
              <Icon
                name={fromScript.generating ? "loader-circle" : "file-text"}
                size="md"
                className={fromScript.generating ? "animate-spin" : undefined}
              />
              {fromScript.generating ? "Generating…" : "From Script"}
            </Button>
          ) : null}
          <Button variant={fromScript ? "secondary" : "primary"} onClick={onAddScene}>
            <Icon name="plus" size="md" />
            Add a scene
          </Button>
        </div>
      ) : null}
    </div>
  );
}
