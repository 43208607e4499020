// The availability status beside the username field. Typing is checked 300 ms after the last
// keystroke; only the newest check may set the status.
import { useCallback, useEffect, useRef, useState } from "react";

import { USERNAME_PATTERN, isUsernameAvailable, type UsernameStatus } from "../../identity/data/username";

const CHECK_DELAY_MS = 300;

export function useUsernameCheck(storedUsername: string | null) {
  const [status, setStatus] = useState<UsernameStatus>("idle");
  const timer = useRef<number | undefined>(undefined);
  const newest = useRef(0);

  useEffect(() => () => window.clearTimeout(timer.current), []);

  const check = useCallback(
    (typed: string) => {
      window.clearTimeout(timer.current);
      newest.current += 1;
      const value = typed.trim().toLowerCase();
      if (value === "") return setStatus("idle");
      if (!USERNAME_PATTERN.test(value)) return setStatus("invalid");
      if (value === storedUsername) return setStatus("owned");
      setStatus("checking");
      const mine = newest.current;
      timer.current = window.setTimeout(() => {
        isUsernameAvailable(value).then(
          (free) => mine === newest.current && setStatus(free ? "available" : "taken"),
          () => mine === newest.current && setStatus("idle"),
        );
      }, CHECK_DELAY_MS);
    },
    [storedUsername],
  );

  // A status set from outside (a suggestion, a refused save) outranks any check still running.
  const settle = useCallback((next: UsernameStatus) => {
    window.clearTimeout(timer.current);
    newest.current += 1;
    setStatus(next);
  }, []);

  return { status, check, settle };
}
