// The overview's part of the top bar: Sharing for those who may edit, and for those who may
// customise the layout the Customize chip and on phones a round Customize button; in customise
// mode on phones the bar's navigation is hidden, here and in the native shell.
import { useEffect } from "react";
import { useNavigate } from "react-router-dom";

import { useBarControls } from "@/components/frame/BarControls";
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { GlassIconButton } from "@/components/frame/GlassIconButton";
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { postToNativeShell } from "@/lib/native/nativeSession";

export interface OverviewBarOptions {
  projectId: string;
  canEdit: boolean;
  canCustomise: boolean;
  isMobile: boolean;
  isEditMode: boolean;
  toggleEditMode: () => void;
}

function SharingButton({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  return (
    <Button
      variant="secondary"
      size="chip"
      aria-label="Sharing"
      leadingIcon={<Icon name="share-2" size="sm" />}
      onClick={() => navigate(`/project/${projectId}/shares`)}
    >
      Sharing
    </Button>
  );
}

export function useOverviewBarControls({
  projectId,
  canEdit,
  canCustomise,
  isMobile,
  isEditMode,
  toggleEditMode,
}: OverviewBarOptions): void {
  const { setPrimaryAction, setMobileActions, setNavHidden } = useBarControls();
  useTourValidationBridge("overviewEditMode", isEditMode);
  useTourValidationBridge("overviewEditModeOff", !isEditMode);

  useEffect(() => {
    if (!canEdit && !canCustomise) return;
    setPrimaryAction(
      <div className="flex items-center gap-2">
        {canEdit ? <SharingButton projectId={projectId} /> : null}
        {canCustomise ? (
          <Button
            variant={isEditMode ? "primary" : "secondary"}
            size="chip"
            aria-label={isEditMode ? "Exit customize mode" : "Customize workspace"}
            data-tour="overview-edit"
            leadingIcon={<Icon name={isEditMode ? "check" : "pencil"} size="sm" />}
            onClick={toggleEditMode}
          >
            {isEditMode ? "Done" : "Customize"}
          </Button>
        ) : null}
      </div>,
    );
    return () => setPrimaryAction(null);
  }, [setPrimaryAction, canEdit, canCustomise, projectId, isEditMode, toggleEditMode]);

  useEffect(() => {
    if (!isMobile || !canCustomise) return;
    setMobileActions(
      <GlassIconButton label={isEditMode ? "Done customizing" : "Customize workspace"} data-tour="overview-edit" onClick={toggleEditMode}>
        <Icon name={isEditMode ? "check" : "pencil"} size="md" />
      </GlassIconButton>,
    );
    return () => setMobileActions(null);
  }, [setMobileActions, isMobile, canCustomise, isEditMode, toggleEditMode]);

  const suppressNav = isMobile && isEditMode;
  useEffect(() => {
    setNavHidden(suppressNav);
    postToNativeShell({ type: "nav-suppress", hidden: suppressNav });
    return () => {
      setNavHidden(false);
      postToNativeShell({ type: "nav-suppress", hidden: false });
    };
  }, [setNavHidden, suppressNav]);
}
