// The Project Preset tab: the way into the sandbox where the preset is arranged, and what the
// saved preset holds, with a way to clear it.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { clearProjectPreset, EMPTY_PRESET, projectPresetKey, useProjectPreset } from "@/lib/preset/projectPreset";
import { SectionHeading, SettingsCard } from "@/features/workspaces/components/SettingsCard";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { InfoPopover } from "@/components/primitives/Popover";
import { Skeleton } from "@/components/primitives/skeletons";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { isPresetActive, presetSummaryLines } from "../model/presetSummary";

const TEXT = { fontSize: 13, color: "var(--text-sec)" } as const;

function SandboxCard() {
  const navigate = useNavigate();
  return (
    <SettingsCard icon="beaker" title="Launch sandbox">
      <div className="flex items-start" style={{ gap: 6 }}>
        <p style={TEXT}>
          Drag widgets, reorder columns and switch view modes. Nothing saves until you click <strong>Save preset</strong> from the in-app
          banner.
        </p>
        <InfoPopover label="Launch sandbox">
          A throwaway practice project filled with sample data. Nothing you do in it touches your real projects.
        </InfoPopover>
      </div>
      <div>
        <Button onClick={() => navigate("/preset")} leadingIcon={<Icon name="beaker" size="sm" />}>
          Launch sandbox
        </Button>
      </div>
    </SettingsCard>
  );
}

function SavedPresetCard() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const { preset, isLoading } = useProjectPreset();
  const [clearing, setClearing] = useState(false);
  const loading = isLoading || preset === null;
  const active = preset !== null && isPresetActive(preset);

  const clear = async () => {
    if (!userId) return;
    setClearing(true);
    try {
      await clearProjectPreset(userId);
      queryClient.setQueryData(projectPresetKey(userId), EMPTY_PRESET);
      toast({ title: "Project preset cleared" });
    } catch (error) {
      toast({ title: error instanceof Error ? error.message : "Could not clear preset", variant: "destructive" });
    } finally {
      setClearing(false);
    }
  };

  return (
    <SettingsCard icon="layers" title={loading ? "Saved preset" : active ? "Preset is active" : "No preset saved yet"}>
      {loading ? (
        <div className="flex flex-col" style={{ gap: 8 }} data-testid="saved-preset-loading">
          <Skeleton style={{ height: 14, width: "60%" }} />
          <Skeleton style={{ height: 14, width: "40%" }} />
        </div>
      ) : active ? (
        <>
          <div>
            <Badge tone="accent">Active</Badge>
          </div>
          <ul className="flex flex-col" style={{ ...TEXT, gap: 2 }}>
            {presetSummaryLines(preset).map((line) => (
              <li key={line}>{line}</li>
            ))}
          </ul>
          <div>
            <Button variant="secondary" disabled={clearing} onClick={() => void clear()}>
              Clear preset
            </Button>
          </div>
        </>
      ) : (
        <p style={TEXT}>Layouts and default views you save in the sandbox appear here.</p>
      )}
    </SettingsCard>
  );
}

export function ProjectPresetTab() {
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <SectionHeading
        title="Project Preset"
        line="Your preset is a fallback default. It never overrides per-project customisations you have already saved."
        extra={
          <InfoPopover label="Project Preset">
            How every project you create or join looks for you: column layouts, default views and overview widgets, set in a safe sandbox.
          </InfoPopover>
        }
      />
      <SandboxCard />
      <SavedPresetCard />
    </div>
  );
}
