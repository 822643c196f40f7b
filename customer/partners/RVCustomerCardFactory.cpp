/*
 * Picks the active card from the "customer_card" element of the ordering details, whose numeric id
 * selects the class to create. The first call of instance() runs init(), and later calls return
 * the same object, so the file is not read again unless init() is called directly.
 */
#include "customer/partners/RVCustomerCardFactory.h"

#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "customer/partners/RVCustomerCardBrennaZentacard.h"
#include "customer/partners/RVCustomerCardOskendalFerrocard.h"
#include "customer/partners/RVCustomerCardSelvik.h"
#include "customer/partners/RVCustomerCardTarno.h"

RVCustomerCardFactory *RVCustomerCardFactory::instance()
{
    static RVCustomerCardFactory *const theInstance = new RVCustomerCardFactory();
    return theInstance;
}

RVCustomerCardFactory::RVCustomerCardFactory()
{
    init();
}

RVCustomerCardFactory::~RVCustomerCardFactory() = default;

void RVCustomerCardFactory::init()
{
    // Dropped first, so an id without a case below leaves no active card. The factory owns the
    // card, so pointers from getActiveCustomerCard() end here too.
    myActiveCard.reset();
    const QDomElement root =
        RVXMLLoader::loadDocumentElement(RVKeyAccount::instance()->orderingDetailsXMLFileInfo(false));
    const QDomElement card = root.firstChildElement(QStringLiteral("customer_card"));
    bool isNumber = false;
    const int id = card.attribute(QStringLiteral("id")).toInt(&isNumber, 10);
    switch (isNumber ? id : 0) {
    case CUSTOMER_CARD_TARNO:
        myActiveCard = std::make_unique<RVCustomerCardTarno>(card);
        break;
    case CUSTOMER_CARD_BRENNA_ZENTACARD:
        myActiveCard = std::make_unique<RVCustomerCardBrennaZentacard>(card);
        break;
    case CUSTOMER_CARD_OSKENDAL_FERROCARD:
        myActiveCard = std::make_unique<RVCustomerCardOskendalFerrocard>(card);
        break;
    case CUSTOMER_CARD_SELVIK:
        myActiveCard = std::make_unique<RVCustomerCardSelvik>(card);
        break;
    default:
        break;
    }
}
