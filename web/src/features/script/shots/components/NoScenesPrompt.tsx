// A project without scenes: make one by name, or generate them from the script.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";

export interface NoScenesPromptProps {
  creating: boolean;
  generating: boolean;
  canGenerate: boolean;
  onCreate: (name: string) => Promise<boolean>;
  onGenerate: () => void;
}

export function NoScenesPrompt({ creating, generating, canGenerate, onCreate, onGenerate }: NoScenesPromptProps) {
  const [name, setName] = useState<string | null>(null);
  const submit = async () => {
    if (name === null || !name.trim() || creating) return;
    if (await onCreate(name.trim())) setName(null);
  };
  return (
    <div className="flex flex-col gap-2 rounded-md border border-dashed border-[var(--border-subtle)] p-3 text-sm">
      <p>No scenes yet. Create one or generate from your script.</p>
      {name === null ? (
        <div className="flex gap-2">
          <Button size="sm" variant="secondary" onClick={() => setName("SCENE 1")}>
            New Scene
          </Button>
          <Button size="sm" variant="secondary" disabled={!canGenerate || generating} onClick={onGenerate}>
            {generating ? <Icon name="loader-circle" size="sm" className="animate-spin" /> : null}
            {generating ? "Generating…" : "From Script"}
          </Button>
        </div>
      ) : (
        <div className="flex items-end gap-2">
          <Input
            label="New Scene Name"
            placeholder="Scene name…"
            autoFocus
            value={name}
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") void submit();
            }}
            containerStyle={{ flex: 1 }}
          />
          <Button size="sm" disabled={!name.trim() || creating} onClick={() => void submit()}>
            {creating ? "Creating…" : "Create"}
          </Button>
        </div>
      )}
    </div>
  );
}
