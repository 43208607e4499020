// The light popover's preset name field: typing finds a saved preset, Enter or leaving the field
// applies it, offers a near one or saves the light as a new one; an empty name forgets the preset.
import { useEffect, useId, useRef, useState, type FocusEvent, type KeyboardEvent } from "react";
import { useEditor } from "tldraw";

import { Input } from "@/components/primitives/Input";

import { DgIcon } from "../../../components/DgIcon";
import type { LightShape } from "../../../components/shapes/diagramShapeTypes";
import { getDiagramShape, updateDiagramShape } from "../../../components/shapes/diagramRecords";
import { PresetNameTakenError } from "../../data/lightPresetRequests";
import { useLightPresets } from "../../data/useLightPresets";
import { normaliseLight } from "../../model/normaliseLight";
import { applyPreset, clearPreset, presetFieldsFromLight, PRESET_NAME_MAX, type LightPreset } from "../../model/lightPresets";
import {
  highlightedIndex,
  initialPresetField,
  presetFieldStep,
  presetOptions,
  type PresetFieldEvent,
  type PresetFieldOutcome,
} from "../../model/presetField";
import { LightPresetDeleteDialog } from "./LightPresetDeleteDialog";
import { LightPresetEditDialog } from "./LightPresetEditDialog";
import { presetOptionId, PresetList } from "./PresetList";

type Dialog = { kind: "edit" | "delete"; preset: LightPreset };

const KEY_EVENTS: Record<string, PresetFieldEvent<LightPreset> | undefined> = {
  ArrowDown: { type: "move", by: 1 },
  ArrowUp: { type: "move", by: -1 },
  Enter: { type: "enter" },
  Escape: { type: "escape" },
  Home: { type: "edge", to: "first" },
  End: { type: "edge", to: "last" },
};

export function LightPresetField({ light }: { light: LightShape }) {
  const editor = useEditor();
  const { presets, createPreset } = useLightPresets();
  const lightName = light.props.presetName;
  const [state, setState] = useState(() => initialPresetField<LightPreset>(lightName));
  const current = useRef(state);
  const [dialog, setDialog] = useState<Dialog | null>(null);
  const dialogOpen = useRef(false);
  const input = useRef<HTMLInputElement>(null);
  const group = useRef<HTMLDivElement>(null);
  const listId = useId();
  const shown = useRef({ id: light.id, name: lightName });

  const liveLight = (id = light.id) => getDiagramShape(editor, id, "dg-light");

  const applyTo = (id: LightShape["id"], preset: LightPreset) => {
    const shape = liveLight(id);
    if (!shape || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(id)) return;
    editor.markHistoryStoppingPoint("apply light preset");
    updateDiagramShape(editor, { id, type: "dg-light", props: applyPreset(preset, shape.props, normaliseLight) });
  };

  const clearOn = (id: LightShape["id"]) => {
    const shape = liveLight(id);
    const cleared = shape && clearPreset(shape.props);
    if (!cleared || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(id)) return;
    editor.markHistoryStoppingPoint("clear light preset");
    updateDiagramShape(editor, { id, type: "dg-light", props: cleared });
  };

  // A save still goes to the light it was started from when the field has moved on to another.
  const create = (id: LightShape["id"], name: string) => {
    const shape = liveLight(id);
    if (!shape) return;
    const stillShown = () => shown.current.id === id;
    createPreset({ name, fields: presetFieldsFromLight(shape.props) }).then(
      (preset) => (stillShown() ? send({ type: "saved", preset }) : applyTo(id, preset)),
      (error: unknown) => stillShown() && send({ type: "saveFailed", nameTaken: error instanceof PresetNameTakenError }),
    );
  };

  const perform = (outcome: PresetFieldOutcome<LightPreset>) => {
    if (outcome.kind === "create") create(light.id, outcome.name);
    else if (outcome.kind === "apply") applyTo(light.id, outcome.preset);
    else clearOn(light.id);
  };

  function send(event: PresetFieldEvent<LightPreset>) {
    const next = presetFieldStep(current.current, event, { presets, lightName: liveLight()?.props.presetName ?? null });
    current.current = next.state;
    setState(next.state);
    if (next.refocus) input.current?.focus();
    if (next.outcome) perform(next.outcome);
  }

  // Another light, or a new name from elsewhere while the user is not typing, shows its name.
  useEffect(() => {
    const before = shown.current;
    shown.current = { id: light.id, name: lightName };
    const typing = document.activeElement === input.current;
    if (before.id === light.id && (before.name === lightName || typing)) return;
    const next = initialPresetField<LightPreset>(lightName);
    current.current = next;
    setState(next);
  }, [light.id, lightName]);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    const mapped = KEY_EVENTS[event.key];
    if (!mapped || (mapped.type === "edge" && !current.current.open)) return;
    event.preventDefault();
    send(mapped);
  };

  const onBlur = (event: FocusEvent<HTMLDivElement>) => {
    if (dialogOpen.current || group.current?.contains(event.relatedTarget as Node | null)) return;
    send({ type: "leave" });
  };

  const openDialog = (next: Dialog | null) => {
    dialogOpen.current = next !== null;
    setDialog(next);
  };
  const returnFocus = () => input.current?.focus();

  const options = presetOptions(state, presets);
  const highlight = highlightedIndex(state, presets);
  const listShown = state.open && options.length > 0;
  return (
    <div ref={group} data-testid="dg-light-preset-field" onBlur={onBlur} style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <Input
        ref={input}
        role="combobox"
        aria-label="Name"
        placeholder="Name"
        aria-expanded={listShown}
        aria-controls={listId}
        aria-autocomplete="list"
        aria-activedescendant={listShown && highlight !== null ? presetOptionId(listId, highlight) : undefined}
        aria-busy={state.saving}
        leadingIcon={<DgIcon name="saved" size={16} />}
        maxLength={PRESET_NAME_MAX}
        spellCheck={false}
        autoComplete="off"
        value={state.text}
        onChange={(event) => send({ type: "type", text: event.target.value })}
        onFocus={() => send({ type: "open" })}
        onClick={() => send({ type: "open" })}
        onKeyDown={onKeyDown}
        onKeyUp={(event) => event.stopPropagation()}
      />
      {listShown && (
        <PresetList
          id={listId}
          options={options}
          offering={state.offer !== null}
          highlight={highlight}
          onPick={(index) => send({ type: "pick", index })}
          onEdit={(preset) => openDialog({ kind: "edit", preset })}
          onDelete={(preset) => openDialog({ kind: "delete", preset })}
        />
      )}
      {dialog?.kind === "edit" && (
        <LightPresetEditDialog preset={dialog.preset} light={light.props} onClose={() => openDialog(null)} onReturnFocus={returnFocus} />
      )}
      {dialog?.kind === "delete" && (
        <LightPresetDeleteDialog preset={dialog.preset} onClose={() => openDialog(null)} onReturnFocus={returnFocus} />
      )}
    </div>
  );
}
