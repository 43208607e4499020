// "Select Scene / Shot": a scene or one of its shots from the project's shot list, searchable.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { useProjectScenesShots } from "../data/useProjectScenesShots";
import { searchPickerGroups, type PickerScene, type PickerShot } from "../model/shotPicker";

export function ShotPicker({
  projectId,
  open,
  canEditProject,
  onOpenChange,
  onPick,
}: {
  projectId: string;
  open: boolean;
  canEditProject: boolean;
  onOpenChange(open: boolean): void;
  onPick(scene: PickerScene, shot: PickerShot | null): void;
}) {
  const navigate = useNavigate();
  const [search, setSearch] = useState("");
  const query = useProjectScenesShots(projectId, open);
  const groups = query.data ?? [];
  const shown = searchPickerGroups(groups, search);

  const body = () => {
    if (query.isLoading) return <p className="text-[13px] text-[var(--text-sec)]">Loading scenes…</p>;
    if (query.isError) return <p className="text-[13px] text-[var(--text-sec)]">Could not load scenes.</p>;
    if (groups.length === 0)
      return (
        <div className="flex flex-col items-start gap-2">
          <p className="text-[13px] font-semibold">There are no scenes to pull from.</p>
          <p className="text-[13px] text-[var(--text-sec)]">Create the first scene in the shotlist.</p>
          {canEditProject && (
            <Button variant="secondary" size="sm" onClick={() => navigate(`/project/${projectId}/shotlist`)}>
              Create scene
            </Button>
          )}
        </div>
      );
    if (shown.length === 0) return <p className="text-[13px] text-[var(--text-sec)]">No scenes match that.</p>;
    return (
      <ul className="flex flex-col gap-2">
        {shown.map(({ scene, shots }) => (
          <li key={scene.id} className="flex flex-col gap-1">
            <button
              type="button"
              className="flex justify-between rounded-[var(--radius-sm)] px-2 py-1.5 text-left font-semibold hover:bg-[var(--bg-hover)]"
              onClick={() => onPick(scene, null)}
            >
              <span>{scene.name || "Untitled scene"}</span>
              <span className="text-[12px] font-normal text-[var(--text-sec)]">{shots.length} shots</span>
            </button>
            {shots.map((shot) => (
              <button
                key={shot.id}
                type="button"
                className="ml-4 rounded-[var(--radius-sm)] px-2 py-1 text-left text-[13px] hover:bg-[var(--bg-hover)]"
                onClick={() => onPick(scene, shot)}
              >
                {shot.shot_number ? `Shot ${shot.shot_number}` : "Shot"}
                {shot.description ? ` · ${shot.description}` : ""}
              </button>
            ))}
          </li>
        ))}
      </ul>
    );
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content size="md" title="Select Scene / Shot">
        <div className="flex flex-col gap-3">
          <Input
            placeholder="Search scenes/shots…"
            aria-label="Search scenes/shots"
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
          {body()}
        </div>
      </Modal.Content>
    </Modal>
  );
}
