// The users page as the console mounts it: the query parameter `user` opens that account.
import { useSearchParams } from "react-router-dom";

import { UsersPage } from "./UsersPage";

export function UsersRoute() {
  const [params] = useSearchParams();
  const userId = params.get("user");
  return <UsersPage key={userId ?? ""} initialUserId={userId} />;
}
