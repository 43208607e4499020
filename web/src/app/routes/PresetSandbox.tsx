// The page of /preset: opens the sandbox project once its flag is known to be on.
import { Navigate } from "react-router-dom";

import { Skeleton } from "@/components/primitives/skeletons";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { useLayoutSandboxEnabled } from "@/lib/preset/useLayoutSandboxEnabled";

export default function PresetSandbox() {
  const { state, isLayoutSandboxEnabled } = useLayoutSandboxEnabled();
  if (state === "loading") {
    return (
      <div className="flex min-h-dvh items-center justify-center">
        <Skeleton style={{ width: 288, height: 128 }} data-testid="preset-sandbox-loading" />
      </div>
    );
  }
  return <Navigate to={isLayoutSandboxEnabled ? `/project/${PRESET_PROJECT_ID}` : "/"} replace />;
}
