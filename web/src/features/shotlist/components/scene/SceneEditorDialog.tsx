// Adding or editing a scene: its name, setting, time of day, page count, story day, location
// name and address.
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { cn } from "@/lib/util/cn";
import { AddressAutocomplete } from "@/features/schedule/components/AddressAutocomplete";
import { MapEmbed } from "@/features/schedule/components/MapEmbed";
import type { Scene } from "../../data/shotlistRows";
import {
  SCENE_SETTINGS,
  SCENE_TIMES,
  sceneColumnsOf,
  sceneFormOf,
  TIME_COLOURS,
  type SceneColumns,
  type SceneForm,
} from "../../model/sceneForm";
import { PageEighthsInput } from "./PageEighthsInput";

const INPUT_CLASS = "h-8 w-full rounded-md border border-input bg-background px-2 text-sm";

function Chip({ label, chosen, colour, onClick }: { label: string; chosen: boolean; colour?: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      onClick={onClick}
      className={cn(
        "rounded-full border border-border px-3 py-1 text-xs",
        chosen && !colour && "border-primary bg-primary text-primary-foreground",
      )}
      style={chosen && colour ? { background: colour, color: "white", borderColor: colour } : undefined}
    >
      {label}
    </button>
  );
}

export function SceneEditorDialog({
  open,
  scene,
  sceneCount,
  onClose,
  onSubmit,
}: {
  open: boolean;
  scene: Scene | null;
  sceneCount: number;
  onClose: () => void;
  onSubmit: (columns: SceneColumns) => void;
}) {
  const editing = scene !== null;
  const [form, setForm] = useState<SceneForm>(() => sceneFormOf(scene, sceneCount));
  useEffect(() => {
    if (open) setForm(sceneFormOf(scene, sceneCount));
  }, [open, scene, sceneCount]);
  const set = <K extends keyof SceneForm>(key: K, value: SceneForm[K]) => setForm((current) => ({ ...current, [key]: value }));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit(sceneColumnsOf(form, sceneCount, editing));
    onClose();
  };
  return (
    <Modal open={open} onOpenChange={(next) => (next ? undefined : onClose())}>
      <Modal.Content title={editing ? "Edit scene" : "Add a scene"} size="sm">
        <form onSubmit={submit} className="flex flex-col gap-3 text-sm">
          <label className="flex flex-col gap-1">
            Scene name
            <input
              autoFocus
              className={INPUT_CLASS}
              placeholder="SCENE 1 - Living Room"
              value={form.name}
              onChange={(event) => set("name", event.target.value)}
            />
          </label>
          <fieldset className="flex flex-col gap-1">
            <legend>Setting</legend>
            <div className="flex gap-2">
              {SCENE_SETTINGS.map((setting) => (
                <Chip key={setting} label={setting} chosen={form.setting === setting} onClick={() => set("setting", setting)} />
              ))}
            </div>
          </fieldset>
          <fieldset className="flex flex-col gap-1">
            <legend>Time of day</legend>
            <div className="flex flex-wrap gap-2">
              {SCENE_TIMES.map((time) => (
                <Chip
                  key={time}
                  label={time}
                  chosen={form.timeOfDay === time}
                  colour={TIME_COLOURS[time]}
                  onClick={() => set("timeOfDay", time)}
                />
              ))}
            </div>
          </fieldset>
          <label className="flex flex-col gap-1">
            Page count
            <PageEighthsInput value={form.pageEighths} onChange={(value) => set("pageEighths", value)} />
          </label>
          <label className="flex flex-col gap-1">
            Story day
            <input
              className={INPUT_CLASS}
              placeholder="1 / 2A / FB1"
              value={form.storyDay}
              onChange={(event) => set("storyDay", event.target.value)}
            />
          </label>
          <label className="flex flex-col gap-1">
            Location name (optional)
            <input
              className={INPUT_CLASS}
              placeholder="Studio A"
              value={form.locationName}
              onChange={(event) => set("locationName", event.target.value)}
            />
          </label>
          <label className="flex flex-col gap-1">
            Address (optional)
            <AddressAutocomplete
              inputClassName={INPUT_CLASS}
              placeholder="Search address"
              value={form.address}
              onChange={(address) => setForm((current) => ({ ...current, address, lat: null, lon: null }))}
              onSelect={(place) => setForm((current) => ({ ...current, ...place }))}
            />
          </label>
          {form.lat !== null && form.lon !== null ? (
            <MapEmbed lat={form.lat} lon={form.lon} address={form.address} className="h-40 overflow-hidden rounded-md" />
          ) : null}
          <div className="flex justify-end gap-2 pt-2">
            <Button type="button" variant="ghost" onClick={onClose}>
              Cancel
            </Button>
            <Button type="submit">{editing ? "Save changes" : "Add scene"}</Button>
          </div>
        </form>
      </Modal.Content>
    </Modal>
  );
}
