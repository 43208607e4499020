// The page at /signup: in the native host, its welcome first (once per device); then the sign-up
// wizard, from a new account to the launchpad.
import { Suspense, useState } from "react";

import { isNativeHosted } from "@/lib/host/host";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { hasSeenNativeWelcome } from "../../signin/data/nativeWelcome";
import { NativeWelcomeFrame } from "../components/nativeWelcome/NativeWelcomeFrame";
import { OnboardingWizard } from "../components/OnboardingWizard";

const NativeWelcome = lazyWithRetry(() => import("../components/nativeWelcome/NativeWelcome"));

export default function Onboarding() {
  const [welcoming, setWelcoming] = useState(() => isNativeHosted() && !hasSeenNativeWelcome());
  if (!welcoming) return <OnboardingWizard />;
  return (
    <Suspense fallback={<NativeWelcomeFrame />}>
      <NativeWelcome onDone={() => setWelcoming(false)} />
    </Suspense>
  );
}
