// The end of a reset: back to sign-in. When the other devices could not be signed out, this
// device's session is dropped first, so the sign-in page stays and shows why; when even that
// fails, the warning is shown here instead.
import { useCallback, useState } from "react";
import { useNavigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { clearRecoveryPending } from "@/lib/auth/authStorage";
import type { ResetResult } from "../components/SetNewPasswordStep";

export function useFinishReset(): { finish: (result: ResetResult) => Promise<void>; stuckWarning: boolean } {
  const navigate = useNavigate();
  const { signOut } = useAuth();
  const [stuckWarning, setStuckWarning] = useState(false);
  const finish = useCallback(
    async (result: ResetResult) => {
      clearRecoveryPending();
      if (!result?.revokeFailed) {
        navigate("/signin", { replace: true });
        return;
      }
      try {
        await signOut("local");
      } catch {
        setStuckWarning(true);
        return;
      }
      navigate("/signin", { replace: true, state: { passwordResetRevokeFailed: true } });
    },
    [navigate, signOut],
  );
  return { finish, stuckWarning };
}
