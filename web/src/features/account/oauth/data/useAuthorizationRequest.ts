// The request of an authorization id, read with the user's access token; null while loading.
// An answer that arrives after the id or the token changed belongs to an earlier read and is
// dropped.
import { useEffect, useState } from "react";

import type { AuthorizationRequest } from "../model/authorizationRequest";
import { readAuthorization } from "./authorizationServer";

type Read = { key: string; request: AuthorizationRequest };

export function useAuthorizationRequest(authorizationId: string | null, accessToken: string | null): AuthorizationRequest | null {
  const [read, setRead] = useState<Read | null>(null);
  const key = authorizationId !== null && accessToken !== null ? `${authorizationId}\n${accessToken}` : null;
  useEffect(() => {
    if (authorizationId === null || accessToken === null) return;
    let current = true;
    void readAuthorization(authorizationId, accessToken).then((request) => {
      if (current) setRead({ key: `${authorizationId}\n${accessToken}`, request });
    });
    return () => {
      current = false;
    };
  }, [authorizationId, accessToken]);
  return read !== null && read.key === key ? read.request : null;
}
