// The dialog's "Export scope": the whole script, one character's sides or the selected text.
import { useMemo } from "react";

import { Button } from "@/components/primitives/Button";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { EXPORT_SCOPES, scriptCharacters, type ExportScope } from "./exportScope";

const SCOPE_LABELS: Readonly<Record<ExportScope, string>> = {
  full: "Full script",
  "character-sides": "Character sides",
  selection: "Selected text",
};

export interface ExportScopeChooserProps {
  scriptText: string;
  scope: ExportScope;
  selectedCharacter: string;
  onScopeChange: (scope: ExportScope) => void;
  onCharacterChange: (character: string) => void;
}

export function ExportScopeChooser({ scriptText, scope, selectedCharacter, onScopeChange, onCharacterChange }: ExportScopeChooserProps) {
  const characters = useMemo(() => (scope === "character-sides" ? scriptCharacters(scriptText) : []), [scope, scriptText]);
  return (
    <div className="flex flex-col" style={{ gap: 8 }}>
      <SectionLabel>Export scope</SectionLabel>
      <div className="flex flex-wrap" role="group" aria-label="Export scope" style={{ gap: 6 }}>
        {EXPORT_SCOPES.map((choice) => (
          <Button
            key={choice}
            size="chip"
            variant={choice === scope ? "primary" : "secondary"}
            aria-pressed={choice === scope}
            onClick={() => onScopeChange(choice)}
          >
            {SCOPE_LABELS[choice]}
          </Button>
        ))}
      </div>
      {scope === "character-sides" ? (
        <Select value={selectedCharacter || undefined} onValueChange={onCharacterChange}>
          <SelectTrigger aria-label="Character">
            <SelectValue placeholder="Select character…" />
          </SelectTrigger>
          <SelectContent>
            {characters.map((name) => (
              <SelectItem key={name} value={name}>
                {name}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      ) : null}
    </div>
  );
}
