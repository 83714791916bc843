// The text files of an installed plant: each program's configuration record and site.ini.
#pragma once

#include <string>

#include "common/model/role.h"

namespace mkplant {

/// config.chu (station) or config.lis (office): two plants on COM1 and COM2 at 9600,N,8,1, one
/// firm, the share on C: at the station and on G: at the office, folder "kestal".
std::string config_record(model::Role role);
/// site.ini of the program's working folder DIR/<pc>/kestal/DISPO.
std::string site_ini(model::Role role);

}  // namespace mkplant
